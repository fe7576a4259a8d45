# The texts of the fitting advice in English, German and French: the
# complaints (observations), the solutions and their captions, and the
# listening situations. tools/make-fitting-advice.py joins them with each
# family's parameters. Product, family and parameter names stay as they are.

LANGUAGES = ("en", "de", "fr")

# Complaint id -> (en, de, fr).
OBSERVATIONS = {
    "boomy": ("Own voice sounds boomy or hollow",
              "Eigene Stimme klingt dröhnend oder hohl",
              "Sa propre voix résonne ou sonne creux"),
    "tinny": ("Sound is tinny or sharp",
              "Klang ist blechern oder scharf",
              "Le son est métallique ou strident"),
    "muffled": ("Speech sounds muffled or dull",
                "Sprache klingt dumpf oder matt",
                "La parole semble étouffée ou sourde"),
    "soft": ("Soft speech is hard to hear",
             "Leise Sprache ist schwer zu hören",
             "La parole faible est difficile à entendre"),
    "loud": ("Loud sounds are too loud",
             "Laute Geräusche sind zu laut",
             "Les sons forts sont trop forts"),
    "noise": ("Speech is unclear in background noise",
              "Sprache ist im Störgeräusch undeutlich",
              "La parole est peu claire dans le bruit"),
    "whistle": ("Whistling (feedback)",
                "Pfeifen (Rückkopplung)",
                "Sifflement (larsen)"),
    "tooloud": ("Everything is too loud",
                "Alles ist zu laut",
                "Tout est trop fort"),
    "toosoft": ("Everything is too soft",
                "Alles ist zu leise",
                "Tout est trop faible"),
    "wind": ("Wind or traffic noise is bothersome",
             "Wind- oder Verkehrslärm stört",
             "Le vent ou le bruit de la circulation gêne"),
    "quietnoise": ("Soft noises (fan, fridge, own breathing) are annoying",
                   "Leise Geräusche (Lüfter, Kühlschrank, eigener Atem) stören",
                   "Les bruits faibles (ventilateur, réfrigérateur, sa propre respiration) gênent"),
}

# Solution id -> ((en, de, fr) description, (en, de, fr) caption).
SOLUTIONS = {
    "low_down": (
        ("Reduce the gain below 750 Hz",
         "Verstärkung unter 750 Hz verringern",
         "Réduire le gain sous 750 Hz"),
        ("The own voice, occlusion and most background noise lie in the low frequencies. "
         "Lowers the gain of the equaliser bands below about 750 Hz for soft and loud sounds alike.",
         "Eigene Stimme, Okklusion und die meisten Störgeräusche liegen im Tieftonbereich. "
         "Senkt die Verstärkung der Equalizer-Bänder unter etwa 750 Hz für leise wie laute Schalle.",
         "La propre voix, l'occlusion et la plupart des bruits se situent dans les graves. "
         "Baisse le gain des bandes de l'égaliseur sous environ 750 Hz, pour les sons faibles comme forts.")),
    "low_up": (
        ("Add gain below 750 Hz",
         "Verstärkung unter 750 Hz anheben",
         "Augmenter le gain sous 750 Hz"),
        ("A sound lacking its low frequencies seems thin and sharp. "
         "Raises the gain of the equaliser bands below about 750 Hz to give it body.",
         "Einem Klang ohne Tiefen fehlt die Fülle, er wirkt dünn und scharf. "
         "Hebt die Verstärkung der Equalizer-Bänder unter etwa 750 Hz an.",
         "Un son sans graves paraît maigre et strident. "
         "Augmente le gain des bandes de l'égaliseur sous environ 750 Hz pour lui rendre du corps.")),
    "low_loud_down": (
        ("Compress loud low-frequency sounds more",
         "Laute tiefe Schalle stärker komprimieren",
         "Comprimer davantage les sons graves forts"),
        ("Wind and traffic are loud and low. Raises the compression ratio of the low channels, "
         "so loud low sounds get less gain while soft speech keeps its gain.",
         "Wind und Verkehr sind laut und tief. Erhöht das Kompressionsverhältnis der tiefen Kanäle: "
         "laute tiefe Schalle werden weniger verstärkt, leise Sprache behält ihre Verstärkung.",
         "Le vent et la circulation sont forts et graves. Augmente le taux de compression des canaux graves : "
         "les sons graves forts sont moins amplifiés, la parole faible garde son gain.")),
    "high_down": (
        ("Reduce the gain above 2 kHz",
         "Verstärkung über 2 kHz verringern",
         "Réduire le gain au-dessus de 2 kHz"),
        ("Too much high-frequency gain makes sounds tinny and sharp and is the usual cause of whistling. "
         "Lowers the gain of the equaliser bands above about 2 kHz.",
         "Zu viel Hochtonverstärkung lässt Klänge blechern und scharf wirken und ist die häufigste Ursache von Pfeifen. "
         "Senkt die Verstärkung der Equalizer-Bänder über etwa 2 kHz.",
         "Trop de gain dans les aigus rend le son métallique et strident et cause le plus souvent le larsen. "
         "Baisse le gain des bandes de l'égaliseur au-dessus d'environ 2 kHz.")),
    "high_up": (
        ("Add gain above 2 kHz",
         "Verstärkung über 2 kHz anheben",
         "Augmenter le gain au-dessus de 2 kHz"),
        ("The consonants that make speech clear lie between 2 and 4 kHz. "
         "Raises the gain of the equaliser bands above about 2 kHz.",
         "Die Konsonanten, die Sprache deutlich machen, liegen zwischen 2 und 4 kHz. "
         "Hebt die Verstärkung der Equalizer-Bänder über etwa 2 kHz an.",
         "Les consonnes qui rendent la parole claire se situent entre 2 et 4 kHz. "
         "Augmente le gain des bandes de l'égaliseur au-dessus d'environ 2 kHz.")),
    "high_loud_down": (
        ("Compress loud high-frequency sounds more",
         "Laute hohe Schalle stärker komprimieren",
         "Comprimer davantage les sons aigus forts"),
        ("Loud high sounds such as clattering dishes seem sharp. Raises the compression ratio of the high channels, "
         "so loud high sounds get less gain while soft ones keep theirs.",
         "Laute hohe Schalle wie klapperndes Geschirr wirken scharf. Erhöht das Kompressionsverhältnis der hohen Kanäle: "
         "laute hohe Schalle werden weniger verstärkt, leise behalten ihre Verstärkung.",
         "Les sons aigus forts, comme la vaisselle qui s'entrechoque, paraissent stridents. Augmente le taux de compression "
         "des canaux aigus : les sons aigus forts sont moins amplifiés, les faibles gardent leur gain.")),
    "soft_up": (
        ("Add gain for soft sounds",
         "Verstärkung für leise Schalle anheben",
         "Augmenter le gain des sons faibles"),
        ("Soft speech falls below the audible range when the gain for soft inputs is too low. "
         "Raises the gain of the equaliser bands from 750 Hz up, where the soft consonants lie. "
         "Loud sounds gain as well: check them afterwards.",
         "Leise Sprache fällt unter die Hörschwelle, wenn die Verstärkung für leise Eingänge zu gering ist. "
         "Hebt die Verstärkung der Equalizer-Bänder ab 750 Hz an, wo die leisen Konsonanten liegen. "
         "Laute Schalle werden ebenfalls lauter: danach prüfen.",
         "La parole faible passe sous le seuil d'audition quand le gain des entrées faibles est trop bas. "
         "Augmente le gain des bandes de l'égaliseur à partir de 750 Hz, où se trouvent les consonnes faibles. "
         "Les sons forts augmentent aussi : vérifiez-les ensuite.")),
    "expansion_down": (
        ("Reduce the expansion",
         "Expansion verringern",
         "Réduire l'expansion"),
        ("Expansion takes gain away from the softest inputs. Less of it lets very soft speech through.",
         "Die Expansion nimmt den leisesten Eingängen Verstärkung. Weniger davon lässt sehr leise Sprache durch.",
         "L'expansion retire du gain aux entrées les plus faibles. En réduire laisse passer la parole très faible.")),
    "expansion_up": (
        ("Increase the expansion",
         "Expansion verstärken",
         "Augmenter l'expansion"),
        ("Expansion takes gain away from the softest inputs, below the level of speech, "
         "so fans, fridges and the instrument's own noise fade.",
         "Die Expansion nimmt den leisesten Eingängen unterhalb des Sprachpegels Verstärkung, "
         "so treten Lüfter, Kühlschrank und das Eigenrauschen des Geräts zurück.",
         "L'expansion retire du gain aux entrées les plus faibles, sous le niveau de la parole : "
         "ventilateurs, réfrigérateurs et le bruit propre de l'appareil s'estompent.")),
    "mpo_down": (
        ("Lower the output limit (MPO)",
         "Ausgangsbegrenzung (MPO) senken",
         "Abaisser la limite de sortie (MPO)"),
        ("The output limit caps the loudest sounds the instrument gives. "
         "Lowers it, so sudden loud sounds stay below the client's discomfort level.",
         "Die Ausgangsbegrenzung begrenzt die lautesten Schalle des Geräts. "
         "Senkt sie, damit plötzliche laute Schalle unter der Unbehaglichkeitsschwelle bleiben.",
         "La limite de sortie plafonne les sons les plus forts que donne l'appareil. "
         "L'abaisse, pour que les sons forts soudains restent sous le seuil d'inconfort.")),
    "ratio_up": (
        ("Compress loud sounds more",
         "Laute Schalle stärker komprimieren",
         "Comprimer davantage les sons forts"),
        ("Raises the compression ratio of every channel: loud sounds get less gain, "
         "soft sounds keep theirs.",
         "Erhöht das Kompressionsverhältnis aller Kanäle: laute Schalle werden weniger verstärkt, "
         "leise behalten ihre Verstärkung.",
         "Augmente le taux de compression de tous les canaux : les sons forts sont moins amplifiés, "
         "les sons faibles gardent leur gain.")),
    "all_down": (
        ("Reduce the overall gain",
         "Gesamtverstärkung verringern",
         "Réduire le gain global"),
        ("Lowers the gain at all frequencies by the same amount; the balance between low and high stays.",
         "Senkt die Verstärkung bei allen Frequenzen um denselben Betrag; das Verhältnis von Tiefen und Höhen bleibt.",
         "Baisse le gain de toutes les fréquences d'une même valeur ; l'équilibre entre graves et aigus reste.")),
    "all_up": (
        ("Add overall gain",
         "Gesamtverstärkung anheben",
         "Augmenter le gain global"),
        ("Raises the gain at all frequencies by the same amount; the balance between low and high stays.",
         "Hebt die Verstärkung bei allen Frequenzen um denselben Betrag an; das Verhältnis von Tiefen und Höhen bleibt.",
         "Augmente le gain de toutes les fréquences d'une même valeur ; l'équilibre entre graves et aigus reste.")),
    "nr_up": (
        ("Strengthen the noise reduction",
         "Störgeräuschunterdrückung verstärken",
         "Renforcer la réduction du bruit"),
        ("The noise reduction lowers the gain in channels that carry steady noise rather than speech. "
         "It makes listening in noise more comfortable; it does not make speech clearer.",
         "Die Störgeräuschunterdrückung senkt die Verstärkung in Kanälen mit gleichmäßigem Rauschen statt Sprache. "
         "Sie macht das Hören im Störgeräusch angenehmer, nicht aber die Sprache deutlicher.",
         "La réduction du bruit baisse le gain des canaux qui portent un bruit stable plutôt que de la parole. "
         "Elle rend l'écoute dans le bruit plus confortable, sans rendre la parole plus claire.")),
    "fbc_on": (
        ("Turn on the feedback canceller",
         "Rückkopplungsunterdrückung einschalten",
         "Activer l'anti-larsen"),
        ("The feedback canceller removes the whistle without taking gain away. "
         "Run the feedback test afterwards where the instrument offers one.",
         "Die Rückkopplungsunterdrückung entfernt das Pfeifen, ohne Verstärkung wegzunehmen. "
         "Danach, wo das Gerät es anbietet, den Rückkopplungstest durchführen.",
         "L'anti-larsen supprime le sifflement sans retirer de gain. "
         "Lancez ensuite le test de larsen si l'appareil en propose un.")),
    "wnr_on": (
        ("Turn on the wind noise reduction",
         "Windgeräuschunterdrückung einschalten",
         "Activer la réduction du bruit du vent"),
        ("Wind over the microphones gives loud low-frequency noise. The wind noise reduction detects it and lowers the low channels while it lasts.",
         "Wind an den Mikrofonen erzeugt lautes tieffrequentes Rauschen. Die Windgeräuschunterdrückung erkennt es und senkt solange die tiefen Kanäle.",
         "Le vent sur les microphones produit un bruit grave et fort. La réduction du bruit du vent le détecte et baisse les canaux graves tant qu'il dure.")),
    "vent_hi": (
        ("Enlarge the vent or use a more open fitting",
         "Zusatzbohrung vergrößern oder offener versorgen",
         "Agrandir l'évent ou choisir un appareillage plus ouvert"),
        ("Occlusion is acoustic: the own voice is trapped in the closed ear canal. A larger vent or an open dome lets it escape. "
         "This is a change to the earmould or dome, not to the instrument's settings.",
         "Okklusion ist akustisch: die eigene Stimme ist im verschlossenen Gehörgang gefangen. Eine größere Bohrung oder ein offener Dome lässt sie entweichen. "
         "Das ist eine Änderung an Otoplastik oder Dome, nicht an den Einstellungen des Geräts.",
         "L'occlusion est acoustique : la propre voix est enfermée dans le conduit fermé. Un évent plus grand ou un dôme ouvert la laisse s'échapper. "
         "C'est une modification de l'embout ou du dôme, pas des réglages de l'appareil.")),
    "fit_hi": (
        ("Check the earmould, the tubing and the ear canal",
         "Otoplastik, Schlauch und Gehörgang prüfen",
         "Vérifier l'embout, le tube et le conduit auditif"),
        ("Whistling often comes from a loose earmould, a cracked or hardened tube, or wax in the ear canal. "
         "Check these before taking gain away.",
         "Pfeifen kommt oft von einer lockeren Otoplastik, einem rissigen oder verhärteten Schlauch oder Cerumen im Gehörgang. "
         "Diese vor einer Verringerung der Verstärkung prüfen.",
         "Le sifflement vient souvent d'un embout mal ajusté, d'un tube fissuré ou durci, ou de cérumen dans le conduit. "
         "Vérifiez-les avant de retirer du gain.")),
    "receiver_hi": (
        ("Check the receiver, the wax guard and the sound outlet",
         "Hörer, Cerumenschutz und Schallaustritt prüfen",
         "Vérifier l'écouteur, le pare-cérumen et la sortie du son"),
        ("A blocked wax guard, a clogged sound outlet or a failing receiver takes the high frequencies away first. "
         "Clean or replace them before adding gain.",
         "Ein verstopfter Cerumenschutz, ein zugesetzter Schallaustritt oder ein nachlassender Hörer nehmen zuerst die hohen Frequenzen weg. "
         "Diese reinigen oder ersetzen, bevor Verstärkung hinzugefügt wird.",
         "Un pare-cérumen bouché, une sortie du son obstruée ou un écouteur défaillant font d'abord disparaître les aigus. "
         "Nettoyez-les ou remplacez-les avant d'ajouter du gain.")),
    "lowcut_up": (
        ("Raise the low-cut frequency",
         "Tiefensperre höher setzen",
         "Relever la fréquence de coupure basse"),
        ("The low-cut filter removes the lowest frequencies, where the own voice booms and wind and traffic rumble. "
         "Moves its corner one step higher.",
         "Die Tiefensperre entfernt die tiefsten Frequenzen, in denen die eigene Stimme dröhnt und Wind und Verkehr brummen. "
         "Setzt ihre Eckfrequenz eine Stufe höher.",
         "Le filtre coupe-bas supprime les fréquences les plus graves, où la propre voix résonne et où grondent le vent et la circulation. "
         "Relève sa fréquence de coupure d'un cran.")),
    "acclimatise_hi": (
        ("Explain the acclimatisation",
         "Die Eingewöhnung erklären",
         "Expliquer l'acclimatation"),
        ("A new user hears sounds that were missing for years and finds them loud. "
         "Counsel the client and raise the gain step by step over the first weeks.",
         "Ein neuer Träger hört Schalle, die jahrelang fehlten, und empfindet sie als laut. "
         "Den Kunden beraten und die Verstärkung in den ersten Wochen schrittweise anheben.",
         "Un nouvel utilisateur entend des sons absents depuis des années et les trouve forts. "
         "Conseillez le client et augmentez le gain pas à pas au cours des premières semaines.")),
}

# Category id -> (en, de, fr); the situations of each, with their sound file.
CATEGORIES = [
    ("quiet", ("Quiet", "Ruhe", "Calme"), [
        ("quiet.wav", ("Quiet room", "Ruhiger Raum", "Pièce calme")),
        ("soft.wav", ("Soft speech", "Leise Sprache", "Parole faible")),
    ]),
    ("noise", ("Speech in noise", "Sprache im Störgeräusch", "Parole dans le bruit"), [
        ("babble.wav", ("Restaurant", "Restaurant", "Restaurant")),
        ("car.wav", ("In the car", "Im Auto", "En voiture")),
    ]),
    ("music", ("Music", "Musik", "Musique"), [
        ("piano.wav", ("Piano", "Klavier", "Piano")),
        ("band.wav", ("Band", "Band", "Groupe")),
    ]),
    ("outdoors", ("Outdoors", "Im Freien", "En plein air"), [
        ("street.wav", ("Street", "Straße", "Rue")),
        ("wind.wav", ("Wind", "Wind", "Vent")),
        ("birds.wav", ("Park", "Park", "Parc")),
    ]),
    ("telephone", ("Telephone", "Telefon", "Téléphone"), [
        ("call.wav", ("Phone call", "Telefonat", "Appel")),
        ("ring.wav", ("Phone ringing", "Klingeln", "Sonnerie")),
    ]),
]
