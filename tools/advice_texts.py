# The texts of the fitting advice in English, German and French: the
# complaints (observations), the solutions and their captions, and the
# listening situations. tools/make-fitting-advice.py joins them with each
# family's parameters. Product, family and parameter names stay as they are.
# A caption is one line of the adviser page.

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
    "noise": ("Speech unclear in noise",
              "Sprache im Störlärm undeutlich",
              "Parole peu claire dans le bruit"),
    "whistle": ("Whistling (feedback)",
                "Pfeifen (Rückkopplung)",
                "Sifflement (larsen)"),
    "tooloud": ("Everything is too loud",
                "Alles ist zu laut",
                "Tout est trop fort"),
    "toosoft": ("Everything is too soft",
                "Alles ist zu leise",
                "Tout est trop faible"),
    "wind": ("Wind or traffic noise bothers",
             "Wind- oder Verkehrslärm stört",
             "Le vent ou la circulation gêne"),
    "quietnoise": ("Soft noises annoy (fan, fridge)",
                   "Leise Geräusche stören (Lüfter)",
                   "Les bruits faibles gênent"),
}

# Solution id -> ((en, de, fr) description, (en, de, fr) caption).
SOLUTIONS = {
    "low_down": (
        ('Reduce the gain below 750 Hz',
         'Verstärkung unter 750 Hz verringern',
         'Réduire le gain sous 750 Hz'),
        ("Own voice, occlusion and most noise lie below 750 Hz: lowers the bands there.",
         "Eigene Stimme, Okklusion und Störlärm liegen unter 750 Hz: senkt die Bänder dort.",
         "Voix propre, occlusion et bruit sont sous 750 Hz : baisse les bandes de cette zone.")),
    "low_up": (
        ('Add gain below 750 Hz',
         'Verstärkung unter 750 Hz anheben',
         'Augmenter le gain sous 750 Hz'),
        ("Sound without its lows seems thin and sharp: raises the bands below 750 Hz.",
         "Ohne Tiefen klingt es dünn und scharf: hebt die Bänder unter 750 Hz an.",
         "Sans graves, le son paraît maigre et strident : augmente les bandes sous 750 Hz.")),
    "low_loud_down": (
        ('Compress loud lows more',
         'Laute Tiefen stärker komprimieren',
         'Comprimer les graves forts'),
        ("Wind and traffic are loud and low: compresses the low channels more.",
         "Wind und Verkehr sind laut und tief: komprimiert die tiefen Kanäle stärker.",
         "Vent et circulation sont forts et graves : comprime davantage les canaux graves.")),
    "high_down": (
        ('Reduce the gain above 2 kHz',
         'Verstärkung über 2 kHz verringern',
         'Réduire le gain au-dessus de 2 kHz'),
        ("Too much gain above 2 kHz sounds sharp and whistles: lowers the bands there.",
         "Zu viel Verstärkung über 2 kHz klingt scharf und pfeift: senkt die Bänder dort.",
         "Trop de gain au-dessus de 2 kHz sonne strident et siffle : baisse ces bandes.")),
    "high_up": (
        ('Add gain above 2 kHz',
         'Verstärkung über 2 kHz anheben',
         'Augmenter le gain au-dessus de 2 kHz'),
        ("The consonants of speech lie from 2 to 4 kHz: raises the bands above 2 kHz.",
         "Die Konsonanten liegen zwischen 2 und 4 kHz: hebt die Bänder über 2 kHz an.",
         "Les consonnes se situent entre 2 et 4 kHz : augmente les bandes au-dessus de 2 kHz.")),
    "high_loud_down": (
        ('Compress loud highs more',
         'Laute Höhen stärker komprimieren',
         'Comprimer les aigus forts'),
        ("Loud high sounds such as dishes seem sharp: compresses the high channels more.",
         "Laute hohe Schalle wie Geschirr wirken scharf: komprimiert die hohen Kanäle stärker.",
         "Les sons aigus forts, comme la vaisselle, sont stridents : comprime les canaux aigus.")),
    "soft_up": (
        ('Add gain for soft sounds',
         'Verstärkung für leise Schalle anheben',
         'Augmenter le gain des sons faibles'),
        ("Raises the bands from 750 Hz up, where soft consonants lie; check loud sounds after.",
         "Hebt die Bänder ab 750 Hz an, wo leise Konsonanten liegen; danach laute Schalle prüfen.",
         "Augmente les bandes dès 750 Hz, où sont les consonnes faibles ; vérifiez ensuite les sons forts.")),
    "expansion_down": (
        ('Reduce the expansion',
         'Expansion verringern',
         "Réduire l'expansion"),
        ("Expansion takes gain from the softest inputs: less lets very soft speech through.",
         "Expansion nimmt leisesten Eingängen Verstärkung: weniger lässt leise Sprache durch.",
         "L'expansion retire du gain aux entrées faibles : la réduire laisse passer la parole.")),
    "expansion_up": (
        ('Increase the expansion',
         'Expansion verstärken',
         "Augmenter l'expansion"),
        ("Takes gain from inputs below speech, so fans, fridges and circuit noise fade.",
         "Nimmt Eingängen unter dem Sprachpegel Verstärkung: Lüfter und Eigenrauschen treten zurück.",
         "Retire du gain sous le niveau de la parole : ventilateurs et souffle de l'appareil s'estompent.")),
    "mpo_down": (
        ('Lower the output limit (MPO)',
         'Ausgangsbegrenzung (MPO) senken',
         'Abaisser la limite de sortie (MPO)'),
        ("Lowers the limit on the loudest output, below the client's discomfort level.",
         "Senkt die Grenze des lautesten Ausgangs unter die Unbehaglichkeitsschwelle.",
         "Abaisse la limite de la sortie la plus forte sous le seuil d'inconfort du client.")),
    "ratio_up": (
        ('Compress loud sounds more',
         'Laute Schalle stärker komprimieren',
         'Comprimer davantage les sons forts'),
        ("Raises the compression ratio of every channel: loud sounds get less gain.",
         "Erhöht das Kompressionsverhältnis aller Kanäle: laute Schalle werden weniger verstärkt.",
         "Augmente le taux de compression de tous les canaux : les sons forts sont moins amplifiés.")),
    "all_down": (
        ('Reduce the overall gain',
         'Gesamtverstärkung verringern',
         'Réduire le gain global'),
        ("Lowers every band by the same amount; the balance of lows and highs stays.",
         "Senkt alle Bänder um denselben Betrag; das Verhältnis von Tiefen und Höhen bleibt.",
         "Baisse toutes les bandes d'autant ; l'équilibre entre graves et aigus reste.")),
    "all_up": (
        ('Add overall gain',
         'Gesamtverstärkung anheben',
         'Augmenter le gain global'),
        ("Raises every band by the same amount; the balance of lows and highs stays.",
         "Hebt alle Bänder um denselben Betrag an; das Verhältnis von Tiefen und Höhen bleibt.",
         "Augmente toutes les bandes d'autant ; l'équilibre entre graves et aigus reste.")),
    "nr_up": (
        ('Strengthen the noise reduction',
         'Störgeräuschunterdrückung verstärken',
         'Renforcer la réduction du bruit'),
        ("Less gain where steady noise rather than speech: more comfort, not more clarity.",
         "Weniger Verstärkung bei gleichmäßigem Rauschen: mehr Komfort, nicht mehr Deutlichkeit.",
         "Moins de gain sur le bruit stable : plus de confort, pas plus de clarté.")),
    "fbc_on": (
        ('Turn on the feedback canceller',
         'Rückkopplungsunterdrückung einschalten',
         "Activer l'anti-larsen"),
        ("Removes the whistle without taking gain away; run the feedback test after.",
         "Entfernt das Pfeifen ohne Verstärkungsverlust; danach den Rückkopplungstest durchführen.",
         "Supprime le sifflement sans retirer de gain ; lancez ensuite le test de larsen.")),
    "wnr_on": (
        ('Turn on the wind noise reduction',
         'Windgeräuschunterdrückung einschalten',
         'Activer la réduction du bruit du vent'),
        ("Detects wind noise at the microphones and lowers the low channels while it lasts.",
         "Erkennt Windgeräusch an den Mikrofonen und senkt solange die tiefen Kanäle.",
         "Détecte le bruit du vent aux microphones et baisse les canaux graves tant qu'il dure.")),
    "vent_hi": (
        ('Enlarge the vent',
         'Zusatzbohrung vergrößern',
         "Agrandir l'évent"),
        ("Occlusion is acoustic: a larger vent or an open dome lets the own voice escape.",
         "Okklusion ist akustisch: größere Bohrung oder offener Dome lässt die Stimme entweichen.",
         "L'occlusion est acoustique : un évent plus grand ou un dôme ouvert libère la voix.")),
    "fit_hi": (
        ('Check earmould, tube and ear canal',
         'Otoplastik und Schlauch prüfen',
         "Vérifier embout, tube et conduit"),
        ("A loose earmould, a hard or cracked tube or wax often cause whistling: check them first.",
         "Lockere Otoplastik, harter oder rissiger Schlauch oder Cerumen: zuerst prüfen.",
         "Embout mal ajusté, tube durci ou fissuré, cérumen : vérifiez-les d'abord.")),
    "receiver_hi": (
        ('Check receiver and wax guard',
         'Hörer und Cerumenschutz prüfen',
         "Vérifier écouteur et pare-cérumen"),
        ("A blocked wax guard or a failing receiver takes the highs away first: clean or replace.",
         "Verstopfter Cerumenschutz oder schwacher Hörer nimmt zuerst die Höhen: reinigen oder ersetzen.",
         "Un pare-cérumen bouché ou un écouteur faible ôte d'abord les aigus : nettoyez ou remplacez.")),
    "lowcut_up": (
        ('Raise the low-cut frequency',
         'Tiefensperre höher setzen',
         'Relever la fréquence de coupure basse'),
        ("Moves the low-cut filter one step higher, where the own voice booms and wind rumbles.",
         "Setzt die Tiefensperre eine Stufe höher, wo die Stimme dröhnt und der Wind brummt.",
         "Relève d'un cran le filtre coupe-bas, où la voix résonne et le vent gronde.")),
    "acclimatise_hi": (
        ('Explain the acclimatisation',
         'Die Eingewöhnung erklären',
         "Expliquer l'acclimatation"),
        ("New users find sounds missed for years loud: counsel and raise gain over weeks.",
         "Neue Träger empfinden lang Vermisstes als laut: beraten, über Wochen steigern.",
         "Les nouveaux porteurs trouvent forts des sons oubliés : conseillez, montez en semaines.")),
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
