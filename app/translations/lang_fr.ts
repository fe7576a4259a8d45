<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Adjustment</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Toutes les données sont synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Les données ne sont PAS synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Toutes les données sont synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Les données ne sont PAS synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>L&apos;appareil n&apos;est PAS connecté.</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Réactiver le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Couper le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Selects active program</source>
        <translation>Sélectionne le programme actif</translation>
    </message>
    <message>
        <source>Legend: </source>
        <translation>Légende : </translation>
    </message>
    <message>
        <source>50dB</source>
        <translation>50dB</translation>
    </message>
    <message>
        <source>90dB</source>
        <translation>90dB</translation>
    </message>
    <message>
        <source>Write All Changes to Instrument </source>
        <translation>Écrire toutes les modifications dans l&apos;appareil </translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>Écrire dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Observation</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Undo the most recent change </source>
        <translation>Annuler la dernière modification </translation>
    </message>
    <message>
        <source>Apply Suggested Change to Just This Side</source>
        <translation>Appliquer la modification proposée à ce côté seulement</translation>
    </message>
    <message>
        <source>Apply Suggested Change to Both Sides</source>
        <translation>Appliquer la modification proposée aux deux côtés</translation>
    </message>
    <message>
        <source>Suggested Change</source>
        <translation>Modification proposée</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Écriture dans l&apos;appareil...</translation>
    </message>
</context>
<context>
    <name>AmpParameter</name>
    <message>
        <source>Single Time Constants: Fast Release</source>
        <translation>Constantes simples : retour rapide</translation>
    </message>
    <message>
        <source>Single Time Constants: Moderate Release</source>
        <translation>Constantes simples : retour modéré</translation>
    </message>
    <message>
        <source>Single Time Constants: Slow Release</source>
        <translation>Constantes simples : retour lent</translation>
    </message>
    <message>
        <source>Dual Time Constants: Fast Release</source>
        <translation>Constantes doubles : retour rapide</translation>
    </message>
    <message>
        <source>Dual Time Constants: Moderate Release</source>
        <translation>Constantes doubles : retour modéré</translation>
    </message>
    <message>
        <source>Dual Time Constants: Slow Release</source>
        <translation>Constantes doubles : retour lent</translation>
    </message>
    <message>
        <source>Tri-mode: Shallow Reach</source>
        <translation>Tri-mode : portée faible</translation>
    </message>
    <message>
        <source>*** Tri-mode: Moderate Reach (increase lower volume sounds)</source>
        <translation>*** Tri-mode : portée moyenne (sons plus faibles)</translation>
    </message>
    <message>
        <source>Tri-mode: Deep Reach (increase lowest volume sounds)</source>
        <translation>Tri-mode : portée profonde (sons les plus faibles)</translation>
    </message>
    <message>
        <source>AutoFit</source>
        <translation>Adaptation automatique</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Bruit faible</translation>
    </message>
    <message>
        <source>Moderate Noise</source>
        <translation>Bruit modéré</translation>
    </message>
    <message>
        <source>High Noise</source>
        <translation>Bruit fort</translation>
    </message>
    <message>
        <source>Car Noise</source>
        <translation>En voiture</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Église</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>1 Program</source>
        <translation>1 programme</translation>
    </message>
    <message>
        <source>2 Programs</source>
        <translation>2 programmes</translation>
    </message>
    <message>
        <source>3 Programs</source>
        <translation>3 programmes</translation>
    </message>
    <message>
        <source>4 Programs</source>
        <translation>4 programmes</translation>
    </message>
    <message>
        <source>5 Programs</source>
        <translation>5 programmes</translation>
    </message>
    <message>
        <source>Maximum (50 dB)</source>
        <translation>Maximale (50 dB)</translation>
    </message>
    <message>
        <source>Wide (40 dB)</source>
        <translation>Large (40 dB)</translation>
    </message>
    <message>
        <source>Medium (30 dB)</source>
        <translation>Moyenne (30 dB)</translation>
    </message>
    <message>
        <source>Moderate (20 dB)</source>
        <translation>Modérée (20 dB)</translation>
    </message>
    <message>
        <source>Minimum (10 dB)</source>
        <translation>Minimale (10 dB)</translation>
    </message>
    <message>
        <source>5mm</source>
        <translation>5mm</translation>
    </message>
    <message>
        <source>6mm</source>
        <translation>6mm</translation>
    </message>
    <message>
        <source>7mm</source>
        <translation>7mm</translation>
    </message>
    <message>
        <source>8mm</source>
        <translation>8mm</translation>
    </message>
    <message>
        <source>9mm</source>
        <translation>9mm</translation>
    </message>
    <message>
        <source>10mm</source>
        <translation>10mm</translation>
    </message>
    <message>
        <source>12mm</source>
        <translation>12mm</translation>
    </message>
    <message>
        <source>14mm</source>
        <translation>14mm</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programme 1</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programme 2</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programme 3</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programme 4</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Programme 5</translation>
    </message>
    <message>
        <source>switching output</source>
        <translation>sortie commutée</translation>
    </message>
    <message>
        <source>aux output</source>
        <translation>sortie auxiliaire</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Preamp 0</source>
        <translation>Préampli 0</translation>
    </message>
    <message>
        <source>Preamp 1</source>
        <translation>Préampli 1</translation>
    </message>
    <message>
        <source>DAI</source>
        <translation>DAI</translation>
    </message>
    <message>
        <source>Front Mic</source>
        <translation>Micro avant</translation>
    </message>
    <message>
        <source>Telecoil</source>
        <translation>Bobine T</translation>
    </message>
    <message>
        <source>Rear Mic</source>
        <translation>Micro arrière</translation>
    </message>
    <message>
        <source>Front Mic + Telecoil</source>
        <translation>Micro avant + bobine T</translation>
    </message>
    <message>
        <source>Rear Mic + DAI</source>
        <translation>Micro arrière + DAI</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>1.14 : 1</source>
        <translation>1.14 : 1</translation>
    </message>
    <message>
        <source>1.33 : 1</source>
        <translation>1.33 : 1</translation>
    </message>
    <message>
        <source>1.6 : 1</source>
        <translation>1.6 : 1</translation>
    </message>
    <message>
        <source>2 : 1</source>
        <translation>2 : 1</translation>
    </message>
    <message>
        <source>2.65 : 1</source>
        <translation>2.65 : 1</translation>
    </message>
    <message>
        <source>4 : 1</source>
        <translation>4 : 1</translation>
    </message>
    <message>
        <source>1.05 : 1</source>
        <translation>1.05 : 1</translation>
    </message>
    <message>
        <source>1.11 : 1</source>
        <translation>1.11 : 1</translation>
    </message>
    <message>
        <source>1.18 : 1</source>
        <translation>1.18 : 1</translation>
    </message>
    <message>
        <source>1.25 : 1</source>
        <translation>1.25 : 1</translation>
    </message>
    <message>
        <source>1.43 : 1</source>
        <translation>1.43 : 1</translation>
    </message>
    <message>
        <source>1.54 : 1</source>
        <translation>1.54 : 1</translation>
    </message>
    <message>
        <source>1.67 : 1</source>
        <translation>1.67 : 1</translation>
    </message>
    <message>
        <source>1.82 : 1</source>
        <translation>1.82 : 1</translation>
    </message>
    <message>
        <source>2.22 : 1</source>
        <translation>2.22 : 1</translation>
    </message>
    <message>
        <source>2.5 : 1</source>
        <translation>2.5 : 1</translation>
    </message>
    <message>
        <source>2.86 : 1</source>
        <translation>2.86 : 1</translation>
    </message>
    <message>
        <source>3.33 : 1</source>
        <translation>3.33 : 1</translation>
    </message>
    <message>
        <source>Max undistorted output (MUO)</source>
        <translation>Sortie max. sans distorsion (MUO)</translation>
    </message>
    <message>
        <source>Off </source>
        <translation>Arrêt </translation>
    </message>
    <message>
        <source>Low (7 dB)</source>
        <translation>Faible (7 dB)</translation>
    </message>
    <message>
        <source>Medium (10 dB)</source>
        <translation>Moyen (10 dB)</translation>
    </message>
    <message>
        <source>High (13 dB)</source>
        <translation>Élevé (13 dB)</translation>
    </message>
    <message>
        <source>switching output on, aux output off</source>
        <translation>sortie commutée active, aux. inactive</translation>
    </message>
    <message>
        <source>switching output off, aux output on</source>
        <translation>sortie commutée inactive, aux. active</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Momentané</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Maintenu</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>15 sec</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Full Volume</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>3/4 Volume</source>
        <translation>3/4 du volume</translation>
    </message>
    <message>
        <source>Half Volume</source>
        <translation>Moitié du volume</translation>
    </message>
    <message>
        <source>1/4 Volume</source>
        <translation>1/4 du volume</translation>
    </message>
    <message>
        <source>Minimum Volume</source>
        <translation>Volume minimal</translation>
    </message>
    <message>
        <source>Mute (-60 dB)</source>
        <translation>Muet (-60 dB)</translation>
    </message>
    <message>
        <source>0 dB</source>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>12 dB</source>
        <translation>12 dB</translation>
    </message>
    <message>
        <source>15 dB</source>
        <translation>15 dB</translation>
    </message>
    <message>
        <source>18 dB</source>
        <translation>18 dB</translation>
    </message>
    <message>
        <source>21 dB</source>
        <translation>21 dB</translation>
    </message>
    <message>
        <source>24 dB</source>
        <translation>24 dB</translation>
    </message>
    <message>
        <source>27 dB</source>
        <translation>27 dB</translation>
    </message>
    <message>
        <source>30 dB</source>
        <translation>30 dB</translation>
    </message>
    <message>
        <source>5 mm</source>
        <translation>5 mm</translation>
    </message>
    <message>
        <source>6 mm</source>
        <translation>6 mm</translation>
    </message>
    <message>
        <source>7 mm</source>
        <translation>7 mm</translation>
    </message>
    <message>
        <source>8 mm</source>
        <translation>8 mm</translation>
    </message>
    <message>
        <source>9 mm</source>
        <translation>9 mm</translation>
    </message>
    <message>
        <source>10 mm</source>
        <translation>10 mm</translation>
    </message>
    <message>
        <source>12 mm</source>
        <translation>12 mm</translation>
    </message>
    <message>
        <source>14 mm</source>
        <translation>14 mm</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Bips</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>Messages vocaux</translation>
    </message>
    <message>
        <source>Analog VC</source>
        <translation>CV analogique</translation>
    </message>
    <message>
        <source>Digital VC</source>
        <translation>CV numérique</translation>
    </message>
    <message>
        <source>Rocker VC</source>
        <translation>CV à bascule</translation>
    </message>
    <message>
        <source>Single PB VC</source>
        <translation>CV à bouton unique</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Minimum Delay</source>
        <translation>Délai minimal</translation>
    </message>
    <message>
        <source>Fixed Cardioid</source>
        <translation>Cardioïde fixe</translation>
    </message>
    <message>
        <source>Fixed SuperCardioid</source>
        <translation>Supercardioïde fixe</translation>
    </message>
    <message>
        <source>Fixed HyperCardioid</source>
        <translation>Hypercardioïde fixe</translation>
    </message>
    <message>
        <source>Adaptive Cardioid</source>
        <translation>Cardioïde adaptative</translation>
    </message>
    <message>
        <source>Adaptive SuperCardioid</source>
        <translation>Supercardioïde adaptative</translation>
    </message>
    <message>
        <source>Adaptive HyperCardioid</source>
        <translation>Hypercardioïde adaptative</translation>
    </message>
    <message>
        <source>Noise Generator</source>
        <translation>Générateur de bruit</translation>
    </message>
    <message>
        <source>Front Mic + DAI</source>
        <translation>Micro avant + DAI</translation>
    </message>
    <message>
        <source>Front Mic + Noise Generator</source>
        <translation>Micro avant + générateur de bruit</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Cardioid</source>
        <translation>Cardioïde</translation>
    </message>
    <message>
        <source>SuperCardioid</source>
        <translation>Supercardioïde</translation>
    </message>
    <message>
        <source>HyperCardioid</source>
        <translation>Hypercardioïde</translation>
    </message>
    <message>
        <source>Adaptive Dir (Cardioid)</source>
        <translation>Adaptatif (cardioïde)</translation>
    </message>
    <message>
        <source>Adaptive Dir (SuperCardioid)</source>
        <translation>Adaptatif (supercardioïde)</translation>
    </message>
    <message>
        <source>Adaptive Dir(Hyper Cardioid)</source>
        <translation>Adaptatif (hypercardioïde)</translation>
    </message>
    <message>
        <source>LPF Fixed (Cardioid)</source>
        <translation>Passe-bas fixe (cardioïde)</translation>
    </message>
    <message>
        <source>LPF Fixed (Super Cardioid)</source>
        <translation>Passe-bas fixe (supercardioïde)</translation>
    </message>
    <message>
        <source>LPF Fixed (Hyper Cardioid)</source>
        <translation>Passe-bas fixe (hypercardioïde)</translation>
    </message>
    <message>
        <source>Rear Mic + Telecoil</source>
        <translation>Micro arrière + bobine T</translation>
    </message>
    <message>
        <source>MUO</source>
        <translation>MUO</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>No limiting</source>
        <translation>Sans limitation</translation>
    </message>
    <message>
        <source>momentary</source>
        <translation>momentané</translation>
    </message>
    <message>
        <source>static</source>
        <translation>maintenu</translation>
    </message>
    <message>
        <source>8000 (Off)</source>
        <translation>8000 (arrêt)</translation>
    </message>
    <message>
        <source>Hyper Cardioid</source>
        <translation>Hypercardioïde</translation>
    </message>
    <message>
        <source>off</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>No VC</source>
        <translation>Sans CV</translation>
    </message>
    <message>
        <source>Linear VC</source>
        <translation>CV linéaire</translation>
    </message>
    <message>
        <source>2 Channel</source>
        <translation>2 canaux</translation>
    </message>
    <message>
        <source>4 Channel</source>
        <translation>4 canaux</translation>
    </message>
    <message>
        <source>Input Mux</source>
        <translation>Sélection d&apos;entrée</translation>
    </message>
    <message>
        <source>Preamp Gain</source>
        <translation>Gain du préampli</translation>
    </message>
    <message>
        <source>CA Ratio</source>
        <translation>Taux CA</translation>
    </message>
    <message>
        <source>CB Ratio</source>
        <translation>Taux CB</translation>
    </message>
    <message>
        <source>CC Ratio</source>
        <translation>Taux CC</translation>
    </message>
    <message>
        <source>CD Ratio</source>
        <translation>Taux CD</translation>
    </message>
    <message>
        <source>CA Threshold</source>
        <translation>Seuil CA</translation>
    </message>
    <message>
        <source>CB Threshold</source>
        <translation>Seuil CB</translation>
    </message>
    <message>
        <source>CC Threshold</source>
        <translation>Seuil CC</translation>
    </message>
    <message>
        <source>CD Threshold</source>
        <translation>Seuil CD</translation>
    </message>
    <message>
        <source>Comression Mode</source>
        <translation>Mode de compression</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Band EQ 1 Gain</source>
        <translation>Gain bande EQ 1</translation>
    </message>
    <message>
        <source>Band EQ 2 Gain</source>
        <translation>Gain bande EQ 2</translation>
    </message>
    <message>
        <source>Band EQ 3 Gain</source>
        <translation>Gain bande EQ 3</translation>
    </message>
    <message>
        <source>Band EQ 4 Gain</source>
        <translation>Gain bande EQ 4</translation>
    </message>
    <message>
        <source>Band EQ 5 Gain</source>
        <translation>Gain bande EQ 5</translation>
    </message>
    <message>
        <source>Band EQ 6 Gain</source>
        <translation>Gain bande EQ 6</translation>
    </message>
    <message>
        <source>Band EQ 7 Gain</source>
        <translation>Gain bande EQ 7</translation>
    </message>
    <message>
        <source>Band EQ 8 Gain</source>
        <translation>Gain bande EQ 8</translation>
    </message>
    <message>
        <source>Band EQ 9 Gain</source>
        <translation>Gain bande EQ 9</translation>
    </message>
    <message>
        <source>Band EQ 10 Gain</source>
        <translation>Gain bande EQ 10</translation>
    </message>
    <message>
        <source>Band EQ 11 Gain</source>
        <translation>Gain bande EQ 11</translation>
    </message>
    <message>
        <source>Band EQ 12 Gain</source>
        <translation>Gain bande EQ 12</translation>
    </message>
    <message>
        <source>Matrix Gain</source>
        <translation>Gain matriciel</translation>
    </message>
    <message>
        <source>MPO Level</source>
        <translation>Niveau MPO</translation>
    </message>
    <message>
        <source>FBC Enable</source>
        <translation>Activer le FBC</translation>
    </message>
    <message>
        <source>MPO 1 Level</source>
        <translation>Niveau MPO 1</translation>
    </message>
    <message>
        <source>MPO 2 Level</source>
        <translation>Niveau MPO 2</translation>
    </message>
    <message>
        <source>MPO 3 Level</source>
        <translation>Niveau MPO 3</translation>
    </message>
    <message>
        <source>MPO 4 Level</source>
        <translation>Niveau MPO 4</translation>
    </message>
    <message>
        <source>MPO 5 Level</source>
        <translation>Niveau MPO 5</translation>
    </message>
    <message>
        <source>MPO 6 Level</source>
        <translation>Niveau MPO 6</translation>
    </message>
    <message>
        <source>MPO 7 Level</source>
        <translation>Niveau MPO 7</translation>
    </message>
    <message>
        <source>Preamplifier</source>
        <translation>Préamplificateur</translation>
    </message>
    <message>
        <source>Number of Programs</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <source>Program Switch Mode</source>
        <translation>Mode de changement de programme</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Contrôle de volume</translation>
    </message>
    <message>
        <source>VC Range</source>
        <translation>Plage du CV</translation>
    </message>
    <message>
        <source>Dir Spacing</source>
        <translation>Espacement des micros</translation>
    </message>
    <message>
        <source>VC Startup</source>
        <translation>Départ du CV</translation>
    </message>
    <message>
        <source>Power On Delay</source>
        <translation>Délai à l&apos;allumage</translation>
    </message>
    <message>
        <source>Power On Level</source>
        <translation>Niveau à l&apos;allumage</translation>
    </message>
    <message>
        <source>Out Mode</source>
        <translation>Mode de sortie</translation>
    </message>
    <message>
        <source>Switch Tone</source>
        <translation>Bip de commutation</translation>
    </message>
    <message>
        <source>Low Battery Warning</source>
        <translation>Alerte pile faible</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>Fréquence du bip</translation>
    </message>
    <message>
        <source>Tone Level</source>
        <translation>Niveau du bip</translation>
    </message>
    <message>
        <source>Auto Tcoil</source>
        <translation>Bobine T automatique</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Environmental Adjustment</source>
        <translation>Adaptation à l&apos;environnement</translation>
    </message>
    <message>
        <source>Preamp Gain 0</source>
        <translation>Gain du préampli 0</translation>
    </message>
    <message>
        <source>Preamp Gain 1</source>
        <translation>Gain du préampli 1</translation>
    </message>
    <message>
        <source>CRL</source>
        <translation>CRL</translation>
    </message>
    <message>
        <source>CRH</source>
        <translation>CRH</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Low Cut</source>
        <translation>Coupe-bas</translation>
    </message>
    <message>
        <source>High Cut</source>
        <translation>Coupe-haut</translation>
    </message>
    <message>
        <source>MPO_Level</source>
        <translation>Niveau MPO</translation>
    </message>
    <message>
        <source>Feedback Notch Filter</source>
        <translation>Filtre coupe-bande de l&apos;effet Larsen</translation>
    </message>
    <message>
        <source>Mic Cal</source>
        <translation>Calibrage du micro</translation>
    </message>
    <message>
        <source>Cal Input</source>
        <translation>Entrée de calibrage</translation>
    </message>
    <message>
        <source>Mic Expansion</source>
        <translation>Expansion du micro</translation>
    </message>
    <message>
        <source>Coil PGM</source>
        <translation>Programme bobine T</translation>
    </message>
    <message>
        <source>Directional Spacing</source>
        <translation>Espacement des micros</translation>
    </message>
    <message>
        <source>Low Batteries Warning</source>
        <translation>Alerte pile faible</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Compression Mode (All Programs)</source>
        <translation>Mode de compression (tous les programmes)</translation>
    </message>
    <message>
        <source>TK Trimmer Map</source>
        <translation>Affectation trimmer TK</translation>
    </message>
    <message>
        <source>HC Trimmer Map</source>
        <translation>Affectation trimmer HC</translation>
    </message>
    <message>
        <source>LC Trimmer Map</source>
        <translation>Affectation trimmer LC</translation>
    </message>
    <message>
        <source>MPO Trimmer Map</source>
        <translation>Affectation trimmer MPO</translation>
    </message>
    <message>
        <source>FBN Trimmer Map</source>
        <translation>Affectation trimmer FBN</translation>
    </message>
    <message>
        <source>T1 Direction</source>
        <translation>Sens de T1</translation>
    </message>
    <message>
        <source>T2 Direction</source>
        <translation>Sens de T2</translation>
    </message>
    <message>
        <source>T3 Direction</source>
        <translation>Sens de T3</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Compression Ratio A</source>
        <translation>Taux de compression A</translation>
    </message>
    <message>
        <source>Compression Ratio B</source>
        <translation>Taux de compression B</translation>
    </message>
    <message>
        <source>Compression Ratio C</source>
        <translation>Taux de compression C</translation>
    </message>
    <message>
        <source>Compression Ratio D</source>
        <translation>Taux de compression D</translation>
    </message>
    <message>
        <source>Compression Threshold</source>
        <translation>Seuil de compression</translation>
    </message>
    <message>
        <source>High Pass Filter</source>
        <translation>Filtre passe-haut</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Filtre passe-bas</translation>
    </message>
    <message>
        <source>Band EQ1 Gain</source>
        <translation>Gain bande EQ 1</translation>
    </message>
    <message>
        <source>Band EQ2 Gain</source>
        <translation>Gain bande EQ 2</translation>
    </message>
    <message>
        <source>Band EQ3 Gain</source>
        <translation>Gain bande EQ 3</translation>
    </message>
    <message>
        <source>Band EQ4 Gain</source>
        <translation>Gain bande EQ 4</translation>
    </message>
    <message>
        <source>Band EQ5 Gain</source>
        <translation>Gain bande EQ 5</translation>
    </message>
    <message>
        <source>Band EQ6 Gain</source>
        <translation>Gain bande EQ 6</translation>
    </message>
    <message>
        <source>Band EQ7 Gain</source>
        <translation>Gain bande EQ 7</translation>
    </message>
    <message>
        <source>Band EQ8 Gain</source>
        <translation>Gain bande EQ 8</translation>
    </message>
    <message>
        <source>Band EQ9 Gain</source>
        <translation>Gain bande EQ 9</translation>
    </message>
    <message>
        <source>Band EQ10 Gain</source>
        <translation>Gain bande EQ 10</translation>
    </message>
    <message>
        <source>Band EQ11 Gain</source>
        <translation>Gain bande EQ 11</translation>
    </message>
    <message>
        <source>Band EQ12 Gain</source>
        <translation>Gain bande EQ 12</translation>
    </message>
    <message>
        <source>Feedback Management</source>
        <translation>Gestion de l&apos;effet Larsen</translation>
    </message>
    <message>
        <source>Number of programs</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <source>VC Mode</source>
        <translation>Mode du CV</translation>
    </message>
    <message>
        <source>Channel configuration</source>
        <translation>Configuration des canaux</translation>
    </message>
    <message>
        <source>FDM - Cardioid</source>
        <translation>FDM – cardioïde</translation>
    </message>
    <message>
        <source>FDM - SuperCardioid</source>
        <translation>FDM – supercardioïde</translation>
    </message>
    <message>
        <source>FDM - HyperCardioid</source>
        <translation>FDM – hypercardioïde</translation>
    </message>
    <message>
        <source>ADM - Cardioid</source>
        <translation>ADM – cardioïde</translation>
    </message>
    <message>
        <source>ADM - SuperCardioid</source>
        <translation>ADM – supercardioïde</translation>
    </message>
    <message>
        <source>ADM - HyperCardioid</source>
        <translation>ADM – hypercardioïde</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrée 2</translation>
    </message>
    <message>
        <source>Highest (17 dB)</source>
        <translation>Très élevé (17 dB)</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Rocker</source>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Analog On</source>
        <translation>Analogique activé</translation>
    </message>
    <message>
        <source>Digital On</source>
        <translation>Numérique activé</translation>
    </message>
    <message>
        <source>Mid </source>
        <translation>Moyen </translation>
    </message>
    <message>
        <source>High </source>
        <translation>Élevé </translation>
    </message>
    <message>
        <source>Highest </source>
        <translation>Très élevé </translation>
    </message>
    <message>
        <source>Single Tap</source>
        <translation>Tapotement simple</translation>
    </message>
    <message>
        <source>Cover and Tap</source>
        <translation>Couvrir et tapoter</translation>
    </message>
    <message>
        <source>Double Tap</source>
        <translation>Double tapotement</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Program switch tones off</source>
        <translation>Bips de programme désactivés</translation>
    </message>
    <message>
        <source>Program switch tones on</source>
        <translation>Bips de programme activés</translation>
    </message>
    <message>
        <source>C1 Ratio</source>
        <translation>Taux C1</translation>
    </message>
    <message>
        <source>C2 Ratio</source>
        <translation>Taux C2</translation>
    </message>
    <message>
        <source>C3 Ratio</source>
        <translation>Taux C3</translation>
    </message>
    <message>
        <source>C4 Ratio</source>
        <translation>Taux C4</translation>
    </message>
    <message>
        <source>C5 Ratio</source>
        <translation>Taux C5</translation>
    </message>
    <message>
        <source>C6 Ratio</source>
        <translation>Taux C6</translation>
    </message>
    <message>
        <source>C7 Ratio</source>
        <translation>Taux C7</translation>
    </message>
    <message>
        <source>C8 Ratio</source>
        <translation>Taux C8</translation>
    </message>
    <message>
        <source>C1 TK</source>
        <translation>TK C1</translation>
    </message>
    <message>
        <source>C2 TK</source>
        <translation>TK C2</translation>
    </message>
    <message>
        <source>C3 TK</source>
        <translation>TK C3</translation>
    </message>
    <message>
        <source>C4 TK</source>
        <translation>TK C4</translation>
    </message>
    <message>
        <source>C5 TK</source>
        <translation>TK C5</translation>
    </message>
    <message>
        <source>C6 TK</source>
        <translation>TK C6</translation>
    </message>
    <message>
        <source>C7 TK</source>
        <translation>TK C7</translation>
    </message>
    <message>
        <source>C8 TK</source>
        <translation>TK C8</translation>
    </message>
    <message>
        <source>C1 MPO</source>
        <translation>MPO C1</translation>
    </message>
    <message>
        <source>C2 MPO</source>
        <translation>MPO C2</translation>
    </message>
    <message>
        <source>C3 MPO</source>
        <translation>MPO C3</translation>
    </message>
    <message>
        <source>C4 MPO</source>
        <translation>MPO C4</translation>
    </message>
    <message>
        <source>C5 MPO</source>
        <translation>MPO C5</translation>
    </message>
    <message>
        <source>C6 MPO</source>
        <translation>MPO C6</translation>
    </message>
    <message>
        <source>C7 MPO</source>
        <translation>MPO C7</translation>
    </message>
    <message>
        <source>C8 MPO</source>
        <translation>MPO C8</translation>
    </message>
    <message>
        <source>Feedback Control</source>
        <translation>Contrôle de l&apos;effet Larsen</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Mode de compression</translation>
    </message>
    <message>
        <source>Number Of Programs</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Niveau de bruit</translation>
    </message>
    <message>
        <source>Tone Reference</source>
        <translation>Référence du bip</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Mode de commutation</translation>
    </message>
    <message>
        <source>AD Sens</source>
        <translation>Sensibilité AD</translation>
    </message>
    <message>
        <source>Enable HP Mode</source>
        <translation>Activer le mode HP</translation>
    </message>
    <message>
        <source>VC Position</source>
        <translation>Position du CV</translation>
    </message>
    <message>
        <source>Acoustic Switch Sensitivity</source>
        <translation>Sensibilité du commutateur</translation>
    </message>
    <message>
        <source>Acoustic Switch Selection</source>
        <translation>Choix du commutateur</translation>
    </message>
    <message>
        <source>Jump to Program 1</source>
        <translation>Aller au programme 1</translation>
    </message>
    <message>
        <source>Jump to Program 2</source>
        <translation>Aller au programme 2</translation>
    </message>
    <message>
        <source>Jump to Program 3</source>
        <translation>Aller au programme 3</translation>
    </message>
    <message>
        <source>Jump to Program 4</source>
        <translation>Aller au programme 4</translation>
    </message>
    <message>
        <source>Jump to Program 5</source>
        <translation>Aller au programme 5</translation>
    </message>
    <message>
        <source>Jump to Program 6</source>
        <translation>Aller au programme 6</translation>
    </message>
    <message>
        <source>Jump to Program 7</source>
        <translation>Aller au programme 7</translation>
    </message>
    <message>
        <source>Analog Control</source>
        <translation>Commande analogique</translation>
    </message>
    <message>
        <source>Digital Control</source>
        <translation>Commande numérique</translation>
    </message>
    <message>
        <source>Multifunction Rocker Control (Digital)</source>
        <translation>Bascule multifonction (numérique)</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Low Cut Corner Frequency</source>
        <translation>Fréquence de coupure coupe-bas</translation>
    </message>
    <message>
        <source>High Cut Corner Frequency</source>
        <translation>Fréquence de coupure coupe-haut</translation>
    </message>
    <message>
        <source>BEQ 1 Gain</source>
        <translation>Gain bande EQ 1</translation>
    </message>
    <message>
        <source>BEQ 2 Gain</source>
        <translation>Gain bande EQ 2</translation>
    </message>
    <message>
        <source>BEQ 3 Gain</source>
        <translation>Gain bande EQ 3</translation>
    </message>
    <message>
        <source>BEQ 4 Gain</source>
        <translation>Gain bande EQ 4</translation>
    </message>
    <message>
        <source>BEQ 5 Gain</source>
        <translation>Gain bande EQ 5</translation>
    </message>
    <message>
        <source>BEQ 6 Gain</source>
        <translation>Gain bande EQ 6</translation>
    </message>
    <message>
        <source>BEQ 7 Gain</source>
        <translation>Gain bande EQ 7</translation>
    </message>
    <message>
        <source>BEQ 8 Gain</source>
        <translation>Gain bande EQ 8</translation>
    </message>
    <message>
        <source>BEQ 9 Gain</source>
        <translation>Gain bande EQ 9</translation>
    </message>
    <message>
        <source>BEQ 10 Gain</source>
        <translation>Gain bande EQ 10</translation>
    </message>
    <message>
        <source>BEQ 11 Gain</source>
        <translation>Gain bande EQ 11</translation>
    </message>
    <message>
        <source>BEQ 12 Gain</source>
        <translation>Gain bande EQ 12</translation>
    </message>
    <message>
        <source>CR1</source>
        <translation>CR1</translation>
    </message>
    <message>
        <source>CR2</source>
        <translation>CR2</translation>
    </message>
    <message>
        <source>CR3</source>
        <translation>CR3</translation>
    </message>
    <message>
        <source>CR4</source>
        <translation>CR4</translation>
    </message>
    <message>
        <source>VC Stepsize</source>
        <translation>Pas du CV</translation>
    </message>
    <message>
        <source>VC Number of steps</source>
        <translation>Nombre de crans du CV</translation>
    </message>
    <message>
        <source>Time Constants</source>
        <translation>Constantes de temps</translation>
    </message>
    <message>
        <source>Apply Mic Cal to front mic</source>
        <translation>Étalonnage micro avant</translation>
    </message>
    <message>
        <source>Apply Mic Cal to rear mic</source>
        <translation>Étalonnage micro arrière</translation>
    </message>
    <message>
        <source>Output On, Aux Off</source>
        <translation>Sortie active, aux. inactive</translation>
    </message>
    <message>
        <source>Output Off, Aux On</source>
        <translation>Sortie inactive, aux. active</translation>
    </message>
    <message>
        <source>Minimum delay</source>
        <translation>Délai minimal</translation>
    </message>
    <message>
        <source>Multifunction Rocker Control</source>
        <translation>Bascule multifonction</translation>
    </message>
    <message>
        <source>Rocker Control</source>
        <translation>Commande à bascule</translation>
    </message>
    <message>
        <source>Adaptive Dir (HyperCardioid))</source>
        <translation>Adaptatif (hypercardioïde)</translation>
    </message>
    <message>
        <source>Filtered Fixed Dir (Cardioid)</source>
        <translation>Fixe filtré (cardioïde)</translation>
    </message>
    <message>
        <source>Filtered Fixed Dir (SuperCardioid)</source>
        <translation>Fixe filtré (supercardioïde)</translation>
    </message>
    <message>
        <source>Filtered Fixed Dir (HyperCardioid)</source>
        <translation>Fixe filtré (hypercardioïde)</translation>
    </message>
    <message>
        <source>2.0 : 1</source>
        <translation>2.0 : 1</translation>
    </message>
    <message>
        <source>2.56 : 1</source>
        <translation>2.56 : 1</translation>
    </message>
    <message>
        <source>4.0 : 1</source>
        <translation>4.0 : 1</translation>
    </message>
    <message>
        <source>8000 Hz (off)</source>
        <translation>8000 Hz (arrêt)</translation>
    </message>
    <message>
        <source>4000 Hz</source>
        <translation>4000 Hz</translation>
    </message>
    <message>
        <source>3150 Hz</source>
        <translation>3150 Hz</translation>
    </message>
    <message>
        <source>2500 Hz</source>
        <translation>2500 Hz</translation>
    </message>
    <message>
        <source>2000 Hz</source>
        <translation>2000 Hz</translation>
    </message>
    <message>
        <source>1600 Hz</source>
        <translation>1600 Hz</translation>
    </message>
    <message>
        <source>1250 Hz</source>
        <translation>1250 Hz</translation>
    </message>
    <message>
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>750 Hz</source>
        <translation>750 Hz</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Hz</translation>
    </message>
    <message>
        <source>1500 Hz</source>
        <translation>1500 Hz</translation>
    </message>
    <message>
        <source>3000 Hz</source>
        <translation>3000 Hz</translation>
    </message>
    <message>
        <source>-4 dB</source>
        <translation>-4 dB</translation>
    </message>
    <message>
        <source>-8 dB</source>
        <translation>-8 dB</translation>
    </message>
    <message>
        <source>-12 dB</source>
        <translation>-12 dB</translation>
    </message>
    <message>
        <source>-16 dB</source>
        <translation>-16 dB</translation>
    </message>
    <message>
        <source>-20 dB</source>
        <translation>-20 dB</translation>
    </message>
    <message>
        <source>-24 dB</source>
        <translation>-24 dB</translation>
    </message>
    <message>
        <source>Low (-7 dB)</source>
        <translation>Faible (-7 dB)</translation>
    </message>
    <message>
        <source>Medium (-10 dB)</source>
        <translation>Moyen (-10 dB)</translation>
    </message>
    <message>
        <source>High (-13 dB)</source>
        <translation>Élevé (-13 dB)</translation>
    </message>
    <message>
        <source>40 dB</source>
        <translation>40 dB</translation>
    </message>
    <message>
        <source>45 dB</source>
        <translation>45 dB</translation>
    </message>
    <message>
        <source>50 dB</source>
        <translation>50 dB</translation>
    </message>
    <message>
        <source>55 dB</source>
        <translation>55 dB</translation>
    </message>
    <message>
        <source>60 dB</source>
        <translation>60 dB</translation>
    </message>
    <message>
        <source>65 dB</source>
        <translation>65 dB</translation>
    </message>
    <message>
        <source>70 dB</source>
        <translation>70 dB</translation>
    </message>
    <message>
        <source>Trimmer not mapped</source>
        <translation>Trimmer non affecté</translation>
    </message>
    <message>
        <source>Mapped to T1</source>
        <translation>Affecté à T1</translation>
    </message>
    <message>
        <source>Mapped to T2</source>
        <translation>Affecté à T2</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>2.50 : 1</source>
        <translation>2.50 : 1</translation>
    </message>
    <message>
        <source>Highest (-17 dB)</source>
        <translation>Très élevé (-17 dB)</translation>
    </message>
    <message>
        <source>Multi-Function PB</source>
        <translation>Bouton multifonction</translation>
    </message>
    <message>
        <source>Press Beeps with Min &amp; Max Beeps</source>
        <translation>Bips à l&apos;appui, bips au min./max.</translation>
    </message>
    <message>
        <source>Press Beeps with Min &amp; Max Voice Prompts</source>
        <translation>Bips à l&apos;appui, message au min./max.</translation>
    </message>
    <message>
        <source>Beeps Indicate Program Every Press</source>
        <translation>Bip du programme à chaque appui</translation>
    </message>
    <message>
        <source>Voice Prompt Indicates Volume Postition</source>
        <translation>Message vocal du volume</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch1</source>
        <translation>Seuil d&apos;expansion C1</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch2</source>
        <translation>Seuil d&apos;expansion C2</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch3</source>
        <translation>Seuil d&apos;expansion C3</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch4</source>
        <translation>Seuil d&apos;expansion C4</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch5</source>
        <translation>Seuil d&apos;expansion C5</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch6</source>
        <translation>Seuil d&apos;expansion C6</translation>
    </message>
    <message>
        <source>MPO Level Ch1</source>
        <translation>Niveau MPO C1</translation>
    </message>
    <message>
        <source>MPO Level Ch2</source>
        <translation>Niveau MPO C2</translation>
    </message>
    <message>
        <source>MPO Level Ch3</source>
        <translation>Niveau MPO C3</translation>
    </message>
    <message>
        <source>MPO Level Ch4</source>
        <translation>Niveau MPO C4</translation>
    </message>
    <message>
        <source>MPO Level Ch5</source>
        <translation>Niveau MPO C5</translation>
    </message>
    <message>
        <source>MPO Level Ch6</source>
        <translation>Niveau MPO C6</translation>
    </message>
    <message>
        <source>Compression Ratio Ch1</source>
        <translation>Taux de compression C1</translation>
    </message>
    <message>
        <source>Compression Ratio Ch2</source>
        <translation>Taux de compression C2</translation>
    </message>
    <message>
        <source>Compression Ratio Ch3</source>
        <translation>Taux de compression C3</translation>
    </message>
    <message>
        <source>Compression Ratio Ch4</source>
        <translation>Taux de compression C4</translation>
    </message>
    <message>
        <source>Compression Ratio Ch5</source>
        <translation>Taux de compression C5</translation>
    </message>
    <message>
        <source>Compression Ratio Ch6</source>
        <translation>Taux de compression C6</translation>
    </message>
    <message>
        <source>Compression Threshold Ch1</source>
        <translation>Seuil de compression C1</translation>
    </message>
    <message>
        <source>Compression Threshold Ch2</source>
        <translation>Seuil de compression C2</translation>
    </message>
    <message>
        <source>Compression Threshold Ch3</source>
        <translation>Seuil de compression C3</translation>
    </message>
    <message>
        <source>Compression Threshold Ch4</source>
        <translation>Seuil de compression C4</translation>
    </message>
    <message>
        <source>Compression Threshold Ch5</source>
        <translation>Seuil de compression C5</translation>
    </message>
    <message>
        <source>Compression Threshold Ch6</source>
        <translation>Seuil de compression C6</translation>
    </message>
    <message>
        <source>Expansion Attack</source>
        <translation>Temps d&apos;attaque de l&apos;expansion</translation>
    </message>
    <message>
        <source>Expansion Ratio</source>
        <translation>Taux d&apos;expansion</translation>
    </message>
    <message>
        <source>Expansion Release</source>
        <translation>Temps de retour de l&apos;expansion</translation>
    </message>
    <message>
        <source>MPO Attack</source>
        <translation>Temps d&apos;attaque MPO</translation>
    </message>
    <message>
        <source>MPO Release</source>
        <translation>Temps de retour MPO</translation>
    </message>
    <message>
        <source>Compression Mode Ch1</source>
        <translation>Mode de compression C1</translation>
    </message>
    <message>
        <source>Compression Mode Ch2</source>
        <translation>Mode de compression C2</translation>
    </message>
    <message>
        <source>Compression Mode Ch3</source>
        <translation>Mode de compression C3</translation>
    </message>
    <message>
        <source>Compression Mode Ch4</source>
        <translation>Mode de compression C4</translation>
    </message>
    <message>
        <source>Compression Mode Ch5</source>
        <translation>Mode de compression C5</translation>
    </message>
    <message>
        <source>Compression Mode Ch6</source>
        <translation>Mode de compression C6</translation>
    </message>
    <message>
        <source>Auto Telecoil</source>
        <translation>Bobine T automatique</translation>
    </message>
    <message>
        <source>Low Battery Beeps</source>
        <translation>Bips de pile faible</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>Mode de sortie</translation>
    </message>
    <message>
        <source>Power On Volume Level</source>
        <translation>Volume à l&apos;allumage</translation>
    </message>
    <message>
        <source>Program Change Beeps</source>
        <translation>Bips de programme</translation>
    </message>
    <message>
        <source>Power On Program</source>
        <translation>Programme à l&apos;allumage</translation>
    </message>
    <message>
        <source>VC Analog Range</source>
        <translation>Plage analogique du CV</translation>
    </message>
    <message>
        <source>VC Digital Step Size</source>
        <translation>Pas du CV numérique</translation>
    </message>
    <message>
        <source>VC Digital Number of Steps</source>
        <translation>Crans du CV numérique</translation>
    </message>
    <message>
        <source>VC Digital Start Up Position</source>
        <translation>Départ du CV numérique</translation>
    </message>
    <message>
        <source>Expansion Enable</source>
        <translation>Activer l&apos;expansion</translation>
    </message>
    <message>
        <source>Input Multiplexer</source>
        <translation>Multiplexeur d&apos;entrée</translation>
    </message>
    <message>
        <source>preamp_gain0</source>
        <translation>Gain du préampli 0</translation>
    </message>
    <message>
        <source>preamp_gain1</source>
        <translation>Gain du préampli 1</translation>
    </message>
    <message>
        <source>Auto Telecoil Enable</source>
        <translation>Bobine T automatique</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>Directional Mic Spacing</source>
        <translation>Espacement des micros directionnels</translation>
    </message>
    <message>
        <source>MAP_HC</source>
        <translation>Affectation HC</translation>
    </message>
    <message>
        <source>MAP_LC</source>
        <translation>Affectation LC</translation>
    </message>
    <message>
        <source>MAP_MPO</source>
        <translation>Affectation MPO</translation>
    </message>
    <message>
        <source>MAP_TK</source>
        <translation>Affectation TK</translation>
    </message>
    <message>
        <source>Volume Change Beeps</source>
        <translation>Bips de volume</translation>
    </message>
    <message>
        <source>VC Number of Steps</source>
        <translation>Nombre de crans du CV</translation>
    </message>
    <message>
        <source>VC Step Size</source>
        <translation>Pas du CV</translation>
    </message>
    <message>
        <source>VC Enable</source>
        <translation>Activer le CV</translation>
    </message>
    <message>
        <source>VC Start Up Position</source>
        <translation>Départ du CV</translation>
    </message>
    <message>
        <source>Compression Ratio Ch7</source>
        <translation>Taux de compression C7</translation>
    </message>
    <message>
        <source>Compression Ratio Ch8</source>
        <translation>Taux de compression C8</translation>
    </message>
    <message>
        <source>Compression Threshold Ch7</source>
        <translation>Seuil de compression C7</translation>
    </message>
    <message>
        <source>Compression Threshold Ch8</source>
        <translation>Seuil de compression C8</translation>
    </message>
    <message>
        <source>MPO Level Ch7</source>
        <translation>Niveau MPO C7</translation>
    </message>
    <message>
        <source>MPO Level Ch8</source>
        <translation>Niveau MPO C8</translation>
    </message>
    <message>
        <source>AD sensitivity setting</source>
        <translation>Sensibilité AD</translation>
    </message>
    <message>
        <source>Prompt Level</source>
        <translation>Niveau des signaux</translation>
    </message>
    <message>
        <source>Noise Generator Level</source>
        <translation>Niveau générateur de bruit</translation>
    </message>
    <message>
        <source>Auto Save VC and Program</source>
        <translation>Mémoriser CV et programme</translation>
    </message>
    <message>
        <source>Program Prompt Mode</source>
        <translation>Signaux de programme</translation>
    </message>
    <message>
        <source>Warning Prompt Mode</source>
        <translation>Signaux d&apos;alerte</translation>
    </message>
    <message>
        <source>VC Power On Position</source>
        <translation>CV à l&apos;allumage</translation>
    </message>
    <message>
        <source>VC Prompt Mode</source>
        <translation>Signaux du CV</translation>
    </message>
    <message>
        <source>2 ms</source>
        <translation>2 ms</translation>
    </message>
    <message>
        <source>5 ms</source>
        <translation>5 ms</translation>
    </message>
    <message>
        <source>10 ms</source>
        <translation>10 ms</translation>
    </message>
    <message>
        <source>20 ms</source>
        <translation>20 ms</translation>
    </message>
    <message>
        <source>3 dB</source>
        <translation>3 dB</translation>
    </message>
    <message>
        <source>6 dB</source>
        <translation>6 dB</translation>
    </message>
    <message>
        <source>9 dB</source>
        <translation>9 dB</translation>
    </message>
    <message>
        <source>33 dB</source>
        <translation>33 dB</translation>
    </message>
    <message>
        <source>36 dB</source>
        <translation>36 dB</translation>
    </message>
    <message>
        <source>Agressive</source>
        <translation>Agressif</translation>
    </message>
    <message>
        <source>1.03 : 1</source>
        <translation>1.03 : 1</translation>
    </message>
    <message>
        <source>1.08 : 1</source>
        <translation>1.08 : 1</translation>
    </message>
    <message>
        <source>1.21 : 1</source>
        <translation>1.21 : 1</translation>
    </message>
    <message>
        <source>1.29 : 1</source>
        <translation>1.29 : 1</translation>
    </message>
    <message>
        <source>1.38 : 1</source>
        <translation>1.38 : 1</translation>
    </message>
    <message>
        <source>1.48 : 1</source>
        <translation>1.48 : 1</translation>
    </message>
    <message>
        <source>1.60 : 1</source>
        <translation>1.60 : 1</translation>
    </message>
    <message>
        <source>1.74 : 1</source>
        <translation>1.74 : 1</translation>
    </message>
    <message>
        <source>1.90 : 1</source>
        <translation>1.90 : 1</translation>
    </message>
    <message>
        <source>2.00 : 1</source>
        <translation>2.00 : 1</translation>
    </message>
    <message>
        <source>2.11 : 1</source>
        <translation>2.11 : 1</translation>
    </message>
    <message>
        <source>2.35 : 1</source>
        <translation>2.35 : 1</translation>
    </message>
    <message>
        <source>2.67 : 1</source>
        <translation>2.67 : 1</translation>
    </message>
    <message>
        <source>3.08 : 1</source>
        <translation>3.08 : 1</translation>
    </message>
    <message>
        <source>3.64 : 1</source>
        <translation>3.64 : 1</translation>
    </message>
    <message>
        <source>4.00 : 1</source>
        <translation>4.00 : 1</translation>
    </message>
    <message>
        <source>4.44 : 1</source>
        <translation>4.44 : 1</translation>
    </message>
    <message>
        <source>5.00 : 1</source>
        <translation>5.00 : 1</translation>
    </message>
    <message>
        <source>5.71 : 1</source>
        <translation>5.71 : 1</translation>
    </message>
    <message>
        <source>6.67 : 1</source>
        <translation>6.67 : 1</translation>
    </message>
    <message>
        <source>8.00 : 1</source>
        <translation>8.00 : 1</translation>
    </message>
    <message>
        <source>Pulsegate</source>
        <translation>Pulsegate</translation>
    </message>
    <message>
        <source>Press Tones with Min &amp; Max Tones</source>
        <translation>Bips à l&apos;appui, bips au min./max.</translation>
    </message>
    <message>
        <source>Press Tones with Min &amp; Max Voice Prompts</source>
        <translation>Bips à l&apos;appui, message au min./max.</translation>
    </message>
    <message>
        <source>Apply cal to front mic</source>
        <translation>Étalonnage micro avant</translation>
    </message>
    <message>
        <source>Apply cal to rear mic</source>
        <translation>Étalonnage micro arrière</translation>
    </message>
    <message>
        <source>Preamp_Gain_1</source>
        <translation>Gain du préampli 1</translation>
    </message>
    <message>
        <source>Preamp_Gain_2</source>
        <translation>Gain du préampli 2</translation>
    </message>
    <message>
        <source>Preamp_Gain_Digital_1</source>
        <translation>Gain numérique du préampli 1</translation>
    </message>
    <message>
        <source>Preamp_Gain_Digital_2</source>
        <translation>Gain numérique du préampli 2</translation>
    </message>
    <message>
        <source>Low Level Expansion</source>
        <translation>Expansion à bas niveau</translation>
    </message>
    <message>
        <source>Feedback Canceller</source>
        <translation>Suppresseur d&apos;effet Larsen</translation>
    </message>
    <message>
        <source>Band EQ13 Gain</source>
        <translation>Gain bande EQ 13</translation>
    </message>
    <message>
        <source>Band EQ14 Gain</source>
        <translation>Gain bande EQ 14</translation>
    </message>
    <message>
        <source>Band EQ15 Gain</source>
        <translation>Gain bande EQ 15</translation>
    </message>
    <message>
        <source>Band EQ16 Gain</source>
        <translation>Gain bande EQ 16</translation>
    </message>
    <message>
        <source>Compression Ratio Ch9</source>
        <translation>Taux de compression C9</translation>
    </message>
    <message>
        <source>Compression Ratio Ch10</source>
        <translation>Taux de compression C10</translation>
    </message>
    <message>
        <source>Compression Ratio Ch11</source>
        <translation>Taux de compression C11</translation>
    </message>
    <message>
        <source>Compression Ratio Ch12</source>
        <translation>Taux de compression C12</translation>
    </message>
    <message>
        <source>Compression Ratio Ch13</source>
        <translation>Taux de compression C13</translation>
    </message>
    <message>
        <source>Compression Ratio Ch14</source>
        <translation>Taux de compression C14</translation>
    </message>
    <message>
        <source>Compression Ratio Ch15</source>
        <translation>Taux de compression C15</translation>
    </message>
    <message>
        <source>Compression Ratio Ch16</source>
        <translation>Taux de compression C16</translation>
    </message>
    <message>
        <source>Compression Threshold Ch9</source>
        <translation>Seuil de compression C9</translation>
    </message>
    <message>
        <source>Compression Threshold Ch10</source>
        <translation>Seuil de compression C10</translation>
    </message>
    <message>
        <source>Compression Threshold Ch11</source>
        <translation>Seuil de compression C11</translation>
    </message>
    <message>
        <source>Compression Threshold Ch12</source>
        <translation>Seuil de compression C12</translation>
    </message>
    <message>
        <source>Compression Threshold Ch13</source>
        <translation>Seuil de compression C13</translation>
    </message>
    <message>
        <source>Compression Threshold Ch14</source>
        <translation>Seuil de compression C14</translation>
    </message>
    <message>
        <source>Compression Threshold Ch15</source>
        <translation>Seuil de compression C15</translation>
    </message>
    <message>
        <source>Compression Threshold Ch16</source>
        <translation>Seuil de compression C16</translation>
    </message>
    <message>
        <source>MPO Level Ch9</source>
        <translation>Niveau MPO C9</translation>
    </message>
    <message>
        <source>MPO Level Ch10</source>
        <translation>Niveau MPO C10</translation>
    </message>
    <message>
        <source>MPO Level Ch11</source>
        <translation>Niveau MPO C11</translation>
    </message>
    <message>
        <source>MPO Level Ch12</source>
        <translation>Niveau MPO C12</translation>
    </message>
    <message>
        <source>MPO Level Ch13</source>
        <translation>Niveau MPO C13</translation>
    </message>
    <message>
        <source>MPO Level Ch14</source>
        <translation>Niveau MPO C14</translation>
    </message>
    <message>
        <source>MPO Level Ch15</source>
        <translation>Niveau MPO C15</translation>
    </message>
    <message>
        <source>MPO Level Ch16</source>
        <translation>Niveau MPO C16</translation>
    </message>
    <message>
        <source>Compression Mode Ch7</source>
        <translation>Mode de compression C7</translation>
    </message>
    <message>
        <source>Compression Mode Ch8</source>
        <translation>Mode de compression C8</translation>
    </message>
    <message>
        <source>Compression Mode Ch9</source>
        <translation>Mode de compression C9</translation>
    </message>
    <message>
        <source>Compression Mode Ch10</source>
        <translation>Mode de compression C10</translation>
    </message>
    <message>
        <source>Compression Mode Ch11</source>
        <translation>Mode de compression C11</translation>
    </message>
    <message>
        <source>Compression Mode Ch12</source>
        <translation>Mode de compression C12</translation>
    </message>
    <message>
        <source>Compression Mode Ch13</source>
        <translation>Mode de compression C13</translation>
    </message>
    <message>
        <source>Compression Mode Ch14</source>
        <translation>Mode de compression C14</translation>
    </message>
    <message>
        <source>Compression Mode Ch15</source>
        <translation>Mode de compression C15</translation>
    </message>
    <message>
        <source>Compression Mode Ch16</source>
        <translation>Mode de compression C16</translation>
    </message>
    <message>
        <source>Maximum Power Output Attack</source>
        <translation>Temps d&apos;attaque de la sortie maximale</translation>
    </message>
    <message>
        <source>Maximum Power Output Release</source>
        <translation>Temps de retour de la sortie maximale</translation>
    </message>
    <message>
        <source>DIR Mic Cal</source>
        <translation>Calibrage du micro directionnel</translation>
    </message>
    <message>
        <source>DIR Mic Cal Input</source>
        <translation>Entrée de calibrage du micro directionnel</translation>
    </message>
    <message>
        <source>Pulsegate Mode</source>
        <translation>Mode Pulsegate</translation>
    </message>
    <message>
        <source>Pulsegate Sensitivity</source>
        <translation>Sensibilité Pulsegate</translation>
    </message>
    <message>
        <source>High Power Mode</source>
        <translation>Mode haute puissance</translation>
    </message>
    <message>
        <source>BASIC 3/50 ms</source>
        <translation>BASE 3/50 ms</translation>
    </message>
    <message>
        <source>BASIC 3/120 ms</source>
        <translation>BASE 3/120 ms</translation>
    </message>
    <message>
        <source>BASIC 3/300 ms</source>
        <translation>BASE 3/300 ms</translation>
    </message>
    <message>
        <source>BASIC 3/800 ms</source>
        <translation>BASE 3/800 ms</translation>
    </message>
    <message>
        <source>BASIC 50/300 ms - FAST 3/50 ms</source>
        <translation>BASE 50/300 ms - RAPIDE 3/50 ms</translation>
    </message>
    <message>
        <source>BASIC 100/800 ms - FAST 3/100 ms</source>
        <translation>BASE 100/800 ms - RAPIDE 3/100 ms</translation>
    </message>
    <message>
        <source>BASIC 100/2000 ms - FAST 3/100 ms</source>
        <translation>BASE 100/2000 ms - RAPIDE 3/100 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/600 ms</source>
        <translation>BASE 100/15000 ms - RAPIDE 3/100 ms - PORTÉE 12 dB/600 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/600 ms</source>
        <translation>BASE 100/15000 ms - RAPIDE 3/100 ms - PORTÉE 18 dB/600 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 24 dB/600 ms</source>
        <translation>BASE 100/15000 ms - RAPIDE 3/100 ms - PORTÉE 24 dB/600 ms</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms</source>
        <translation>BASE 100/15000 ms - RAPIDE 3/100 ms - PORTÉE 12 dB/300 ms</translation>
    </message>
    <message>
        <source>BASIC 400/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms</source>
        <translation>BASE 400/15000 ms - RAPIDE 3/100 ms - PORTÉE 12 dB/300 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms</source>
        <translation>BASE 100/15000 ms - RAPIDE 3/100 ms - PORTÉE 18 dB/300 ms</translation>
    </message>
    <message>
        <source>BASIC 400/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms</source>
        <translation>BASE 400/15000 ms - RAPIDE 3/100 ms - PORTÉE 18 dB/300 ms</translation>
    </message>
    <message>
        <source>40 msec</source>
        <translation>40 ms</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>non utilisé</translation>
    </message>
    <message>
        <source>momentary (pushbutton)</source>
        <translation>momentané (bouton-poussoir)</translation>
    </message>
    <message>
        <source>static (toggle/slide/paddle switch)</source>
        <translation>maintenu (interrupteur)</translation>
    </message>
    <message>
        <source>Linear mode</source>
        <translation>Mode linéaire</translation>
    </message>
    <message>
        <source>Non-linear Mode</source>
        <translation>Mode non linéaire</translation>
    </message>
    <message>
        <source>Off (20 dB)</source>
        <translation>Arrêt (20 dB)</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>VC Disabled</source>
        <translation>CV désactivé</translation>
    </message>
    <message>
        <source>VC Enabled</source>
        <translation>CV activé</translation>
    </message>
    <message>
        <source>ITE Config</source>
        <translation>Configuration intra</translation>
    </message>
    <message>
        <source>BTE Config</source>
        <translation>Configuration contour</translation>
    </message>
    <message>
        <source>Low Cut Corner</source>
        <translation>Fréquence de coupure coupe-bas</translation>
    </message>
    <message>
        <source>Low Cut Slope</source>
        <translation>Pente coupe-bas</translation>
    </message>
    <message>
        <source>High Cut Corner</source>
        <translation>Fréquence de coupure coupe-haut</translation>
    </message>
    <message>
        <source>Feedback Notch</source>
        <translation>Filtre coupe-bande de l&apos;effet Larsen</translation>
    </message>
    <message>
        <source>Channel Crossover</source>
        <translation>Fréquence de recouvrement des canaux</translation>
    </message>
    <message>
        <source>HC Ratio</source>
        <translation>Taux HC</translation>
    </message>
    <message>
        <source>HC Threshold</source>
        <translation>Seuil HC</translation>
    </message>
    <message>
        <source>HC Time Constant</source>
        <translation>Constante de temps HC</translation>
    </message>
    <message>
        <source>HC Expansion</source>
        <translation>Expansion HC</translation>
    </message>
    <message>
        <source>LC Ratio</source>
        <translation>Taux LC</translation>
    </message>
    <message>
        <source>LC Threshold</source>
        <translation>Seuil LC</translation>
    </message>
    <message>
        <source>LC Time Constant</source>
        <translation>Constante de temps LC</translation>
    </message>
    <message>
        <source>LC Expansion</source>
        <translation>Expansion LC</translation>
    </message>
    <message>
        <source>EQ 1000 Gain</source>
        <translation>Gain EQ 1000</translation>
    </message>
    <message>
        <source>EQ 1500 Gain</source>
        <translation>Gain EQ 1500</translation>
    </message>
    <message>
        <source>EQ 2000 Gain</source>
        <translation>Gain EQ 2000</translation>
    </message>
    <message>
        <source>EQ 2500 Gain</source>
        <translation>Gain EQ 2500</translation>
    </message>
    <message>
        <source>EQ 3000 Gain</source>
        <translation>Gain EQ 3000</translation>
    </message>
    <message>
        <source>EQ 3500 Gain</source>
        <translation>Gain EQ 3500</translation>
    </message>
    <message>
        <source>EQ 4000 Gain</source>
        <translation>Gain EQ 4000</translation>
    </message>
    <message>
        <source>EQ 4500 Gain</source>
        <translation>Gain EQ 4500</translation>
    </message>
    <message>
        <source>EQ 5000 Gain</source>
        <translation>Gain EQ 5000</translation>
    </message>
    <message>
        <source>EQ 6500 Gain</source>
        <translation>Gain EQ 6500</translation>
    </message>
    <message>
        <source>MPO_time_const</source>
        <translation>Constante de temps MPO</translation>
    </message>
    <message>
        <source>HPFO Trimmer Map</source>
        <translation>Affectation trimmer HPFO</translation>
    </message>
    <message>
        <source>HPFC Trimmer Map</source>
        <translation>Affectation trimmer HPFC</translation>
    </message>
    <message>
        <source>LPF Trimmer Map</source>
        <translation>Affectation trimmer LPF</translation>
    </message>
    <message>
        <source>HCTH Trimmer Map</source>
        <translation>Affectation trimmer HCTH</translation>
    </message>
    <message>
        <source>LCTH Trimmer Map</source>
        <translation>Affectation trimmer LCTH</translation>
    </message>
    <message>
        <source>HCR Trimmer Map</source>
        <translation>Affectation trimmer HCR</translation>
    </message>
    <message>
        <source>LCR Trimmer Map</source>
        <translation>Affectation trimmer LCR</translation>
    </message>
    <message>
        <source>TG Trimmer Map</source>
        <translation>Affectation trimmer TG</translation>
    </message>
    <message>
        <source>T4 Direction</source>
        <translation>Sens de T4</translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation>Aux 1</translation>
    </message>
    <message>
        <source>FB Filter Configuration</source>
        <translation>Configuration du filtre anti-Larsen</translation>
    </message>
    <message>
        <source>FB Filter Config</source>
        <translation>Config. du filtre anti-Larsen</translation>
    </message>
    <message>
        <source>14 Steps of 3dB</source>
        <translation>14 pas de 3 dB</translation>
    </message>
    <message>
        <source>10 Steps of 3dB</source>
        <translation>10 pas de 3 dB</translation>
    </message>
    <message>
        <source>15 Steps of 2dB</source>
        <translation>15 pas de 2 dB</translation>
    </message>
    <message>
        <source>10 Steps of 2dB</source>
        <translation>10 pas de 2 dB</translation>
    </message>
    <message>
        <source>5 Steps of 2dB</source>
        <translation>5 pas de 2 dB</translation>
    </message>
    <message>
        <source>15 Steps of 3dB</source>
        <translation>15 pas de 3 dB</translation>
    </message>
    <message>
        <source>5 Steps of 3dB</source>
        <translation>5 pas de 3 dB</translation>
    </message>
    <message>
        <source>20 dB</source>
        <translation>20 dB</translation>
    </message>
    <message>
        <source>10 dB</source>
        <translation>10 dB</translation>
    </message>
    <message>
        <source>Beeps Indicate Volume on Every Press</source>
        <translation>Bip du volume à chaque appui</translation>
    </message>
    <message>
        <source>Voice Prompt Indicates Volume Position</source>
        <translation>Message vocal du volume</translation>
    </message>
    <message>
        <source>NOT ACTIVE</source>
        <translation>NON ACTIF</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NON DISPONIBLE</translation>
    </message>
    <message>
        <source>Auto Save Program</source>
        <translation>Mémoriser le programme</translation>
    </message>
</context>
<context>
    <name>Audiogram</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Clear active curve</source>
        <translation>Effacer la courbe active</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear both audiograms</source>
        <translation>Effacer les deux audiogrammes</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save these audiograms</source>
        <translation>Enregistrer ces audiogrammes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy active curve to opposite ear</source>
        <translation>Copier la courbe active vers l&apos;autre oreille</translation>
    </message>
    <message>
        <source>Copy --&gt;</source>
        <translation>Copier --&gt;</translation>
    </message>
    <message>
        <source>&lt;-- Copy</source>
        <translation>&lt;-- Copier</translation>
    </message>
    <message>
        <source>Air Conduction</source>
        <translation>Conduction aérienne</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>Bone Conduction</source>
        <translation>Conduction osseuse</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>Uncomfortable Level</source>
        <translation>Seuil d&apos;inconfort</translation>
    </message>
    <message>
        <source>UC</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Masked Markers</source>
        <translation>Valeurs masquées</translation>
    </message>
    <message>
        <source>Masked</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>125</source>
        <translation>125</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>1k</source>
        <translation>1k</translation>
    </message>
    <message>
        <source>2k</source>
        <translation>2k</translation>
    </message>
    <message>
        <source>4k</source>
        <translation>4k</translation>
    </message>
    <message>
        <source>8k</source>
        <translation>8k</translation>
    </message>
    <message>
        <source>Patient Page</source>
        <comment>Patient&apos;s Audiogram</comment>
        <translation>page Client</translation>
    </message>
    <message>
        <source>Audiogram has changed</source>
        <translation>L&apos;audiogramme a été modifié</translation>
    </message>
    <message>
        <source>Do you want to save the changes to audiogram?</source>
        <translation>Voulez-vous enregistrer les modifications de l&apos;audiogramme ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please enter audiogram for this patient.</source>
        <translation>Veuillez saisir l&apos;audiogramme de ce client.</translation>
    </message>
    <message>
        <source>Save audiogram</source>
        <translation>Enregistrer l&apos;audiogramme</translation>
    </message>
    <message>
        <source>The audiogram could not be saved. It is still shown, unsaved.

%1</source>
        <translation>L&apos;audiogramme n&apos;a pas pu être enregistré. Il reste affiché, non enregistré.

%1</translation>
    </message>
    <message>
        <source>The Audiogram is now Saved</source>
        <translation>L&apos;audiogramme est maintenant enregistré</translation>
    </message>
</context>
<context>
    <name>AudiogramGraph</name>
    <message>
        <source>Left Audiogram</source>
        <translation>Audiogramme gauche</translation>
    </message>
    <message>
        <source>Right Audiogram</source>
        <translation>Audiogramme droit</translation>
    </message>
</context>
<context>
    <name>CalderDatalogging</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Usage Buffer</source>
        <translation>Mémoire d&apos;utilisation</translation>
    </message>
    <message>
        <source>Volume and Ambient Noise</source>
        <translation>Volume et bruit ambiant</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Tous </translation>
    </message>
    <message>
        <source>Battery Life</source>
        <translation>Autonomie de la pile</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Total Time (mins)</source>
        <translation>Durée totale (min)</translation>
    </message>
    <message>
        <source>Activation Count</source>
        <translation>Nombre de mises en marche</translation>
    </message>
    <message>
        <source>Program 1 Minutes</source>
        <translation>Programme 1 minutes</translation>
    </message>
    <message>
        <source>New Battery Threshold (mV)</source>
        <translation>Seuil pile neuve (mV)</translation>
    </message>
    <message>
        <source>Old Battery Treshold (mV)</source>
        <translation>Seuil pile usée (mV)</translation>
    </message>
    <message>
        <source>Number Of Battery Changes</source>
        <translation>Nombre de changements de pile</translation>
    </message>
    <message>
        <source>Program 2 Minutes</source>
        <translation>Programme 2 minutes</translation>
    </message>
    <message>
        <source>Program 3 Minutes</source>
        <translation>Programme 3 minutes</translation>
    </message>
    <message>
        <source>Program 4 Minutes</source>
        <translation>Programme 4 minutes</translation>
    </message>
    <message>
        <source>Program 5 Minutes</source>
        <translation>Programme 5 minutes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Average Volume (dB)</source>
        <translation>Volume moyen (dB)</translation>
    </message>
    <message>
        <source>Average Ambient Noise (dB)</source>
        <translation>Bruit ambiant moyen (dB)</translation>
    </message>
    <message>
        <source>Gain to Noise Gradient</source>
        <translation>Gradient gain/bruit</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>The data log of the %1 instrument could not be read: it shows its last reading.</source>
        <translation>Le journal de l&apos;appareil %1 n&apos;a pas pu être lu : il affiche la dernière lecture.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Datalogging: Are you sure?</source>
        <translation>Journal des données : êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>All previous Datalogging info will be lost.

Are you sure you want to continue?</source>
        <translation>Toutes les données précédentes du journal seront perdues.

Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source>Parameter Adjustments</source>
        <translation>Réglages des paramètres</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Couplé</translation>
    </message>
    <message>
        <source>UnLinked</source>
        <translation>Découplé</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Left side (ear)</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Right side (ear)</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Auto Save Program &amp; VC</source>
        <translation>Mémoriser programme et CV</translation>
    </message>
    <message>
        <source>Auto Save Program</source>
        <translation>Mémoriser le programme</translation>
    </message>
    <message>
        <source>-</source>
        <comment>reduce value</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <comment>increase value</comment>
        <translation>+</translation>
    </message>
    <message>
        <source>Auto Save VC and Program</source>
        <translation>Mémoriser CV et programme</translation>
    </message>
</context>
<context>
    <name>DataLogging</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Frequency of Wearing Times</source>
        <translation>Fréquence des durées de port</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>Wear Time (Hours)</source>
        <translation>Durée de port (heures)</translation>
    </message>
    <message>
        <source>Frequency of Volume Control Position Choices</source>
        <translation>Fréquence des positions de CV choisies</translation>
    </message>
    <message>
        <source>VC Position (Index)</source>
        <translation>Position du CV (index)</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Push Button Events</source>
        <translation>Événements du bouton</translation>
    </message>
    <message>
        <source>Power On Events</source>
        <translation>Événements de mise en marche</translation>
    </message>
    <message>
        <source>Volume Control Events</source>
        <translation>Événements du CV</translation>
    </message>
    <message>
        <source>Low Battery Events</source>
        <translation>Événements pile faible</translation>
    </message>
    <message>
        <source>Total Events:</source>
        <translation>Total des événements :</translation>
    </message>
    <message>
        <source>358</source>
        <translation>358</translation>
    </message>
    <message>
        <source>On Time Since Manufactured: </source>
        <translation>Durée de marche depuis la fabrication : </translation>
    </message>
    <message>
        <source>758</source>
        <translation>758</translation>
    </message>
    <message>
        <source>VC Events:</source>
        <translation>Événements du CV :</translation>
    </message>
    <message>
        <source>156</source>
        <translation>156</translation>
    </message>
    <message>
        <source>Total Log Hours:</source>
        <translation>Total des heures enregistrées :</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>Push Button Events:</source>
        <translation>Événements du bouton :</translation>
    </message>
    <message>
        <source>97</source>
        <translation>97</translation>
    </message>
    <message>
        <source>Number of Program Changes:</source>
        <translation>Nombre de changements de programme :</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>Power On Events:</source>
        <translation>Événements de mise en marche :</translation>
    </message>
    <message>
        <source>213</source>
        <translation>213</translation>
    </message>
    <message>
        <source>Number of VC Position Changes:</source>
        <translation>Nombre de changements de position du CV :</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Low Battery Events:</source>
        <translation>Événements pile faible :</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <translation>Réinitialiser le journal</translation>
    </message>
    <message>
        <source>Unable to process %1% of the data log read from %2 device (%3 bad events out of %4 events). SN: %5, Model: %6</source>
        <translation>Impossible de traiter %1 % du journal lu sur l&apos;appareil %2 (%3 événements erronés sur %4). N° de série : %5, modèle : %6</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Retrieving data log...</source>
        <translation>Récupération du journal...</translation>
    </message>
    <message>
        <source>A simulated instrument holds no data log: the %1 side shows its last reading.</source>
        <translation>Un appareil simulé n&apos;a pas de journal : le côté %1 affiche la dernière lecture.</translation>
    </message>
    <message>
        <source>The data log of the %1 instrument could not be read: it shows its last reading.</source>
        <translation>Le journal de l&apos;appareil %1 n&apos;a pas pu être lu : il affiche la dernière lecture.</translation>
    </message>
    <message>
        <source>Datalogging: Are you sure?</source>
        <translation>Journal des données : êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>All previous Datalogging info will be lost.

Are you sure you want to continue?</source>
        <translation>Toutes les données précédentes du journal seront perdues.

Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>   </source>
        <translation>   </translation>
    </message>
    <message>
        <source>Power On Event</source>
        <translation>Mise en marche</translation>
    </message>
    <message>
        <source>Volume Control Event</source>
        <translation>Événement du CV</translation>
    </message>
    <message>
        <source>Push Button Event</source>
        <translation>Événement du bouton</translation>
    </message>
    <message>
        <source>Low Battery Event</source>
        <translation>Événement pile faible</translation>
    </message>
    <message>
        <source>%1: Time = %2 (%5 hours); Pgm Pos = %3; VC Pos = %4</source>
        <translation>%1 : heure = %2 (%5 heures) ; pos. prog. = %3 ; pos. CV = %4</translation>
    </message>
    <message>
        <source>The left instrument did not clear its data log: it keeps the values shown.</source>
        <translation>L&apos;appareil gauche n&apos;a pas effacé son journal : il conserve les valeurs affichées.</translation>
    </message>
    <message>
        <source>The right instrument did not clear its data log: it keeps the values shown.</source>
        <translation>L&apos;appareil droit n&apos;a pas effacé son journal : il conserve les valeurs affichées.</translation>
    </message>
    <message>
        <source>Resetting the data log failed</source>
        <translation>Échec de la remise à zéro du journal</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then reset the data log again.</source>
        <translation>Vérifiez l&apos;appareil et le programmateur, puis remettez de nouveau le journal à zéro.</translation>
    </message>
</context>
<context>
    <name>DatabaseFunctions</name>
    <message>
        <source>Import client data</source>
        <translation>Importer les données du client</translation>
    </message>
    <message>
        <source>The import added %1 records to the client&apos;s data.</source>
        <translation>L&apos;importation a ajouté %1 enregistrements aux données du client.</translation>
    </message>
    <message>
        <source>Client Selection</source>
        <translation>Sélection du client</translation>
    </message>
    <message>
        <source>No client is selected.  Save not allowed yet</source>
        <translation>Aucun client n&apos;est sélectionné. Enregistrement impossible pour l&apos;instant</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Enregistrer la séance</translation>
    </message>
    <message>
        <source>The session could not be saved, and nothing of it was stored.

%1</source>
        <translation>La séance n&apos;a pas pu être enregistrée, et rien n&apos;en a été conservé.

%1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>An Instrument session exists in the database

Do you want to OVERWRITE the most recent session?</source>
        <translation>Une séance d&apos;appareillage existe dans la base de données.

Voulez-vous ÉCRASER la séance la plus récente ?</translation>
    </message>
    <message>
        <source>The database of this program is not open.</source>
        <translation>La base de données de ce programme n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>it cannot be opened.</source>
        <translation>il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>it holds no client.</source>
        <translation>il ne contient aucun client.</translation>
    </message>
    <message>
        <source>The data in database is newer or same</source>
        <translation>Les données de la base sont plus récentes ou identiques</translation>
    </message>
    <message>
        <source>Are you sure you want to import client ?</source>
        <translation>Voulez-vous vraiment importer le client ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: %2</source>
        <translation>Le fichier « %1 » ne peut pas être importé : %2</translation>
    </message>
    <message>
        <source>it is damaged.</source>
        <translation>il est endommagé.</translation>
    </message>
    <message>
        <source>it is not a database.</source>
        <translation>ce n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>it is not a client file of this program.</source>
        <translation>ce n&apos;est pas un fichier client de ce programme.</translation>
    </message>
    <message>
        <source>The client cannot be stored in the database.</source>
        <translation>Le client ne peut pas être enregistré dans la base de données.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Le fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The file is not an Access database.</source>
        <translation>Le fichier n&apos;est pas une base de données Access.</translation>
    </message>
    <message>
        <source>The file is damaged or cut short.</source>
        <translation>Le fichier est endommagé ou tronqué.</translation>
    </message>
    <message>
        <source>The reader of Access files cannot be run.</source>
        <translation>Le lecteur de fichiers Access ne peut pas être lancé.</translation>
    </message>
    <message>
        <source>The file is damaged: the reader of Access files stopped on it.</source>
        <translation>Le fichier est endommagé : le lecteur de fichiers Access s&apos;est arrêté dessus.</translation>
    </message>
    <message>
        <source>The reader of Access files did not finish.</source>
        <translation>Le lecteur de fichiers Access n&apos;a pas terminé sa lecture.</translation>
    </message>
    <message>
        <source>Physician: </source>
        <translation>Médecin : </translation>
    </message>
    <message>
        <source>Policy Number: </source>
        <translation>Numéro de police : </translation>
    </message>
    <message>
        <source>Insurance company: </source>
        <translation>Compagnie d&apos;assurance : </translation>
    </message>
    <message>
        <source>The file is not a PWL database: it has no Client table.</source>
        <translation>Le fichier n&apos;est pas une base de données PWL : la table Client y manque.</translation>
    </message>
    <message>
        <source>Its clients cannot be stored in the database.</source>
        <translation>Ses clients ne peuvent pas être enregistrés dans la base de données.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to load this session because of different instrument on the %1 side.

Database contains a &quot;%2&quot;, you are using &quot;%3&quot;.</source>
        <translation>Impossible de charger cette séance car l&apos;appareil du côté %1 est différent.

La base de données contient un « %2 », vous utilisez un « %3 ».</translation>
    </message>
    <message>
        <source>Error: Different Amp Type</source>
        <translation>Erreur : type d&apos;amplificateur différent</translation>
    </message>
    <message>
        <source>Warning: Mismatched Parameters</source>
        <translation>Avertissement : paramètres divergents</translation>
    </message>
    <message>
        <source>Using detected instrument on %1 side.

Parameters in detected instrument are different from the most recent database record for this client.

To use the database parameters use &quot;Open session&quot; from the &quot;File&quot; menu.</source>
        <translation>L&apos;appareil détecté du côté %1 est utilisé.

Les paramètres de l&apos;appareil détecté diffèrent du dernier enregistrement de la base de données pour ce client.

Pour utiliser les paramètres de la base de données, choisissez « Ouvrir une séance » dans le menu « Fichier ».</translation>
    </message>
    <message>
        <source>Warning: Different Model Detected</source>
        <translation>Avertissement : autre modèle détecté</translation>
    </message>
    <message>
        <source>Using detected instrument on %1 side.

Detected instrument model is different than instrument model in most recent database record.</source>
        <translation>L&apos;appareil détecté du côté %1 est utilisé.

Le modèle de l&apos;appareil détecté diffère du modèle d&apos;appareil du dernier enregistrement de la base de données.</translation>
    </message>
    <message>
        <source>Error: Invalid Model Detected</source>
        <translation>Erreur : modèle détecté non valide</translation>
    </message>
    <message>
        <source>You must connect a different instrument to %1 side.

Simulating instrument model from most recent database record.

Detected instrument model is not valid for this software version.</source>
        <translation>Vous devez connecter un autre appareil du côté %1.

Le modèle d&apos;appareil du dernier enregistrement de la base de données est simulé.

Le modèle de l&apos;appareil détecté n&apos;est pas valide pour cette version du logiciel.</translation>
    </message>
    <message>
        <source>Error: Invalid Instruments</source>
        <translation>Erreur : appareils non valides</translation>
    </message>
    <message>
        <source>You must connect a different instrument to %1 side.

Unable to proceed with any instruments.

Instrument model from both most recent database record and detected instrument do not exist in this software version.</source>
        <translation>Vous devez connecter un autre appareil du côté %1.

Impossible de continuer avec l&apos;un ou l&apos;autre des appareils.

Ni le modèle d&apos;appareil du dernier enregistrement de la base de données ni celui de l&apos;appareil détecté n&apos;existent dans cette version du logiciel.</translation>
    </message>
    <message>
        <source>Error: Stored Session Unreadable</source>
        <translation>Erreur : session enregistrée illisible</translation>
    </message>
    <message>
        <source>The stored session of the %1 side cannot be read completely: the database file is damaged.

Check the instrument&apos;s settings before you use them, and restore the database from a backup.</source>
        <translation>La session enregistrée du côté %1 ne peut pas être lue entièrement : le fichier de la base de données est endommagé.

Vérifiez les réglages de l&apos;appareil avant de les utiliser et restaurez la base de données à partir d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>Another program is using the database. Close that program and try again.</source>
        <translation>Un autre programme utilise la base de données. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>The database file cannot be written. Check that the file &quot;KrtDb.db&quot; in the data folder and its folder may be written, and try again.</source>
        <translation>Le fichier de la base de données ne peut pas être écrit. Vérifiez que le fichier « KrtDb.db » du dossier de données et ce dossier lui-même sont accessibles en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The database file is damaged. Restore it from a backup.</source>
        <translation>Le fichier de la base de données est endommagé. Restaurez-le à partir d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>The database reported: %1</source>
        <translation>La base de données a signalé : %1</translation>
    </message>
    <message>
        <source>A file of this name exists. Choose a name that is not in use.</source>
        <translation>Un fichier de ce nom existe. Choisissez un nom inutilisé.</translation>
    </message>
    <message>
        <source>While you were asked, another program stored a session of this client. That session is kept, and the new session is stored beside it.</source>
        <translation>Pendant que la question vous était posée, un autre programme a enregistré une séance de ce client. Cette séance est conservée, et la nouvelle séance est enregistrée à côté.</translation>
    </message>
    <message>
        <source>Warning: Start-up Volume Corrected</source>
        <translation>Avertissement : volume de démarrage corrigé</translation>
    </message>
    <message>
        <source>The stored session of the %1 side holds no start-up volume position, and the instrument&apos;s own position %2 lies outside the stored volume control&apos;s settings.

The start-up volume position is now %3.</source>
        <translation>La séance enregistrée du côté %1 ne contient aucune position de volume au démarrage, et la position propre %2 de l&apos;appareil est hors des réglages enregistrés du contrôle de volume.

La position de volume au démarrage est maintenant %3.</translation>
    </message>
    <message>
        <source>The disk that holds the database is full. Make room on it and try again.</source>
        <translation>Le disque qui contient la base de données est plein. Libérez de la place et réessayez.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>le fichier n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the program may not use the file or its folder</source>
        <translation>le programme n&apos;a pas le droit d&apos;utiliser le fichier ou son dossier</translation>
    </message>
    <message>
        <source>the folder or the file does not exist</source>
        <translation>le dossier ou le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>Finalization</name>
    <message>
        <source>Pre-Fitting</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Toutes les données sont synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Les données ne sont PAS synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Toutes les données sont synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Les données ne sont PAS synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>L&apos;appareil n&apos;est PAS connecté.</translation>
    </message>
    <message>
        <source>Demo the level and frequency of the tone used for things like program change and low battery warning.</source>
        <translation>Fait entendre le niveau et la fréquence du bip utilisé par exemple pour le changement de programme et l&apos;alerte pile faible.</translation>
    </message>
    <message>
        <source>Play Tone</source>
        <translation>Jouer le bip</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Réactiver le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Couper le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Configuration Features</source>
        <translation>Options de configuration</translation>
    </message>
    <message>
        <source>Demo the prompts used for things like program change and low battery warning.
Note that voice prompts will be relative in level to the demo tone.</source>
        <translation>Fait entendre les messages utilisés par exemple pour le changement de programme et l&apos;alerte pile faible.
Le niveau des messages vocaux est relatif à celui du bip de démonstration.</translation>
    </message>
    <message>
        <source>Enable the VC to hear the demo prompts play.

When finished testing the prompts configuration, Permanently Write the chosen settings to the instrument.
</source>
        <translation>Activez le CV pour entendre les messages de démonstration.

Une fois les messages testés, écrivez définitivement les réglages choisis dans l&apos;appareil.
</translation>
    </message>
    <message>
        <source>Enable any of the Prompt Modes to hear the demo prompts play.

When finished testing the prompts configuration, Permanently Write the chosen settings to the instrument.
</source>
        <translation>Activez l&apos;un des modes de message pour entendre les messages de démonstration.

Une fois les messages testés, écrivez définitivement les réglages choisis dans l&apos;appareil.
</translation>
    </message>
    <message>
        <source>Enable %1 and Load the settings to the instrument to hear the demo tones play.
</source>
        <translation>Activez %1 et chargez les réglages dans l&apos;appareil pour entendre les bips de démonstration.
</translation>
    </message>
    <message>
        <source>Helping Message</source>
        <translation>Message d&apos;aide</translation>
    </message>
    <message>
        <source>Auto Save Program &amp; VC</source>
        <translation>Mémoriser programme et CV</translation>
    </message>
    <message>
        <source>Auto Save Program</source>
        <translation>Mémoriser le programme</translation>
    </message>
    <message>
        <source>Auto Save VC and Program</source>
        <translation>Mémoriser CV et programme</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Non actif</translation>
    </message>
</context>
<context>
    <name>FinalizationScreen</name>
    <message>
        <source>Data transfer to cloud database not successful.

Attempts to send the data again will be made until all data is transferred. This happens on program exit, start, and the next time you press the permanent write button on the Finalization page.

As long as you haven&apos;t received instrument related errors, this fitting is succesful.

You may continue to do new fittings without a problem.</source>
        <translation>Le transfert des données vers la base de données du nuage a échoué.

Les données seront renvoyées jusqu&apos;à ce qu&apos;elles soient toutes transférées. Cela se fait à la fermeture et au démarrage du programme, et la prochaine fois que vous appuierez sur le bouton d&apos;écriture permanente de la page Finalisation.

Tant que vous n&apos;avez reçu aucune erreur liée à l&apos;appareil, cette adaptation est réussie.

Vous pouvez continuer à faire de nouvelles adaptations sans problème.</translation>
    </message>
    <message>
        <source>Finalization</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Permanently Write to Instrument And Save to Database</source>
        <translation>Écrire définitivement dans l&apos;appareil et enregistrer dans la base</translation>
    </message>
    <message>
        <source>Permanent Write</source>
        <translation>Écriture définitive</translation>
    </message>
    <message>
        <source>Store in Database</source>
        <translation>Enregistrer en BD</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Link graphs to perform simultaneous changes to both sides</source>
        <translation>Coupler les graphiques pour modifier les deux côtés à la fois</translation>
    </message>
    <message>
        <source>UnLinked</source>
        <translation>Découplé</translation>
    </message>
    <message>
        <source>Unlink graphs to perform separate changes to each side</source>
        <translation>Découpler les graphiques pour modifier chaque côté séparément</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Couplé</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
    <message>
        <source>Unlinked</source>
        <translation>Découplé</translation>
    </message>
    <message>
        <source>Loaded, locked and saved to database</source>
        <translation>Chargé, verrouillé et enregistré dans la base</translation>
    </message>
    <message>
        <source>Writing to the instrument failed</source>
        <translation>Échec de l&apos;écriture dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Loaded and locked</source>
        <translation>Chargé et verrouillé</translation>
    </message>
    <message>
        <source>No instrument written</source>
        <translation>Aucun appareil écrit</translation>
    </message>
    <message>
        <source>saved to database</source>
        <translation>enregistré dans la base</translation>
    </message>
    <message>
        <source>nothing saved: no client is selected</source>
        <translation>rien d&apos;enregistré : aucun client sélectionné</translation>
    </message>
    <message>
        <source>Saved to database</source>
        <translation>Enregistré dans la base de données</translation>
    </message>
    <message>
        <source>Saving to database failed</source>
        <translation>L&apos;enregistrement dans la base de données a échoué</translation>
    </message>
    <message>
        <source>saving to database failed</source>
        <translation>échec de l&apos;enregistrement dans la base</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nothing was saved to the database because no client is selected.</source>
        <translation>Rien n&apos;a été enregistré dans la base, car aucun client n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>The module is not connected to Noah. Data can&apos;t be saved to Noah!</source>
        <translation>Le module n&apos;est pas connecté à Noah. Les données ne peuvent pas être enregistrées dans Noah !</translation>
    </message>
    <message>
        <source>Public or private data exceeded the Noah limit.</source>
        <translation>Les données publiques ou privées dépassent la limite de Noah.</translation>
    </message>
    <message>
        <source>The format 500 of Noah public data is not validated.</source>
        <translation>Le format 500 des données publiques Noah n&apos;est pas validé.</translation>
    </message>
    <message>
        <source>Some error occured while saving data to Noah.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des données dans Noah.</translation>
    </message>
    <message>
        <source>Unknown error occured while saving data to Noah.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;enregistrement des données dans Noah.</translation>
    </message>
    <message>
        <source>Saving data to Noah failed!</source>
        <translation>Échec de l&apos;enregistrement des données dans Noah !</translation>
    </message>
    <message>
        <source>Can&apos;t save to database!</source>
        <translation>Enregistrement dans la base impossible !</translation>
    </message>
    <message>
        <source>Can&apos;t save to database because there is no current patient selected.</source>
        <translation>Enregistrement dans la base impossible, car aucun client n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Error on save!</source>
        <translation>Erreur d&apos;enregistrement !</translation>
    </message>
    <message>
        <source>An error ocurred while saving data to database. Saving to database failed!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement dans la base. Échec de l&apos;enregistrement !</translation>
    </message>
</context>
<context>
    <name>FreqWearTimes</name>
    <message>
        <source>0.5 to 2</source>
        <translation>0,5 à 2</translation>
    </message>
    <message>
        <source>2 to 4</source>
        <translation>2 à 4</translation>
    </message>
    <message>
        <source>4 to 8</source>
        <translation>4 à 8</translation>
    </message>
    <message>
        <source>8 to 12</source>
        <translation>8 à 12</translation>
    </message>
    <message>
        <source>12 to 16</source>
        <translation>12 à 16</translation>
    </message>
    <message>
        <source>16 to 20</source>
        <translation>16 à 20</translation>
    </message>
    <message>
        <source>50 to 60</source>
        <translation>50 à 60</translation>
    </message>
    <message>
        <source>60 to 70</source>
        <translation>60 à 70</translation>
    </message>
    <message>
        <source>70 to 80</source>
        <translation>70 à 80</translation>
    </message>
    <message>
        <source>Average time per wearing is %1 hours</source>
        <translation>La durée moyenne de port est de %1 heures</translation>
    </message>
</context>
<context>
    <name>GenericAmp</name>
    <message>
        <source>Right Instrument Refused Values</source>
        <translation>L&apos;appareil droit a refusé des valeurs</translation>
    </message>
    <message>
        <source>Left Instrument Refused Values</source>
        <translation>L&apos;appareil gauche a refusé des valeurs</translation>
    </message>
    <message>
        <source>The Right instrument did not take these values and keeps its earlier settings:

%1

The Right instrument stays marked as not written; the next write tries these values again.</source>
        <translation>L&apos;appareil droit n&apos;a pas accepté ces valeurs et garde ses réglages précédents :

%1

L&apos;appareil droit reste marqué comme non écrit ; la prochaine écriture réessaie ces valeurs.</translation>
    </message>
    <message>
        <source>The Left instrument did not take these values and keeps its earlier settings:

%1

The Left instrument stays marked as not written; the next write tries these values again.</source>
        <translation>L&apos;appareil gauche n&apos;a pas accepté ces valeurs et garde ses réglages précédents :

%1

L&apos;appareil gauche reste marqué comme non écrit ; la prochaine écriture réessaie ces valeurs.</translation>
    </message>
    <message>
        <source>Program %1, </source>
        <translation>Programme %1, </translation>
    </message>
    <message>
        <source>AutoFit</source>
        <translation>Adaptation automatique</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Bruit faible</translation>
    </message>
    <message>
        <source>Moderate Noise</source>
        <translation>Bruit modéré</translation>
    </message>
    <message>
        <source>High Noise</source>
        <translation>Bruit fort</translation>
    </message>
    <message>
        <source>Car Noise</source>
        <translation>En voiture</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Église</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>MDA Passcode error!</source>
        <translation>Erreur de code d&apos;accès MDA !</translation>
    </message>
    <message>
        <source>Password for Instrument Manufactures Data set to unknown value. Unable to program device fully!
</source>
        <translation>Le mot de passe des données fabricant de l&apos;appareil a une valeur inconnue. Impossible de programmer entièrement l&apos;appareil !
</translation>
    </message>
    <message>
        <source>Right Instrument Volume Changed</source>
        <translation>Volume de l&apos;appareil droit modifié</translation>
    </message>
    <message>
        <source>Left Instrument Volume Changed</source>
        <translation>Volume de l&apos;appareil gauche modifié</translation>
    </message>
    <message>
        <source>A new VC Startup value has been loaded to the Right instrument. The volume control is now at the VC start up level.

Read the Right instrument to see the new response.</source>
        <translation>Une nouvelle valeur de démarrage du CV a été chargée dans l&apos;appareil droit. Le contrôle de volume est maintenant à sa position de démarrage.

Lisez l&apos;appareil droit pour voir la nouvelle réponse.</translation>
    </message>
    <message>
        <source>A new VC Startup value has been loaded to the Left instrument. The volume control is now at the VC start up level.

Read the Left instrument to see the new response.</source>
        <translation>Une nouvelle valeur de démarrage du CV a été chargée dans l&apos;appareil gauche. Le contrôle de volume est maintenant à sa position de démarrage.

Lisez l&apos;appareil gauche pour voir la nouvelle réponse.</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Écriture dans l&apos;appareil...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Program %1</source>
        <comment>which program (using a number in place of %1)</comment>
        <translation>Prog. %1</translation>
    </message>
    <message>
        <source>Auto Telecoil</source>
        <translation>T auto</translation>
    </message>
    <message>
        <source>Error: Different Instrument Detected</source>
        <translation>Erreur : autre appareil détecté</translation>
    </message>
    <message>
        <source>Connected instrument is different than this fitting session started with.

To fit a different instrument you must first click &quot;Detect&quot; on the Instrument Selection page.</source>
        <translation>L&apos;appareil connecté n&apos;est pas celui du début de cette séance.

Pour adapter un autre appareil, cliquez d&apos;abord sur « Détecter » dans la page Sélection des appareils.</translation>
    </message>
    <message>
        <source>The audiogram cannot be fitted to: nothing was fitted.</source>
        <translation>L&apos;audiogramme ne peut pas être appliqué : rien n&apos;a été adapté.</translation>
    </message>
    <message>
        <source>No air-conduction audiogram has been entered for the left ear. Enter the audiogram before the quick fit.</source>
        <translation>Aucun audiogramme en conduction aérienne n&apos;a été saisi pour l&apos;oreille gauche. Saisissez l&apos;audiogramme avant le réglage rapide.</translation>
    </message>
    <message>
        <source>No air-conduction audiogram has been entered for the right ear. Enter the audiogram before the quick fit.</source>
        <translation>Aucun audiogramme en conduction aérienne n&apos;a été saisi pour l&apos;oreille droite. Saisissez l&apos;audiogramme avant le réglage rapide.</translation>
    </message>
    <message>
        <source>No Audiogram</source>
        <translation>Aucun audiogramme</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Was unable to reconnect to the NL2 library (DLL). Unable to do autofit with NL2!</source>
        <translation>Impossible de se reconnecter à la bibliothèque NL2 (DLL). Adaptation automatique NL2 impossible !</translation>
    </message>
    <message>
        <source>No aid type found for this device. Assuming BTE for NL2 calculations.</source>
        <translation>Aucun type d&apos;appareil trouvé pour cet appareil. Contour supposé pour les calculs NL2.</translation>
    </message>
    <message>
        <source>No matching aid type for this device. Assuming BTE for NL2 calculations.</source>
        <translation>Aucun type d&apos;appareil correspondant pour cet appareil. Contour supposé pour les calculs NL2.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t load config file. Make sure it&apos;s present, and valid.</source>
        <translation>Impossible de charger le fichier de configuration. Vérifiez qu&apos;il est présent et valide.</translation>
    </message>
    <message>
        <source>Left Instrument Power On Program Changed</source>
        <translation>Programme à l&apos;allumage de l&apos;appareil gauche modifié</translation>
    </message>
    <message>
        <source>Right Instrument Power On Program Changed</source>
        <translation>Programme à l&apos;allumage de l&apos;appareil droit modifié</translation>
    </message>
    <message>
        <source>Left Instrument Volume Control Step Changed</source>
        <translation>Pas du contrôle de volume de l&apos;appareil gauche modifié</translation>
    </message>
    <message>
        <source>Right Instrument Volume Control Step Changed</source>
        <translation>Pas du contrôle de volume de l&apos;appareil droit modifié</translation>
    </message>
    <message>
        <source>The Left instrument&apos;s volume control steps by 1, 2 or 3 dB in the mode chosen. The step of %1 it was given is not one of them: the Left instrument now steps by %2.

Choose another step on the Finalization page if needed.</source>
        <translation>Dans le mode choisi, le contrôle de volume de l&apos;appareil gauche avance par pas de 1, 2 ou 3 dB. Le pas de %1 qu&apos;il a reçu n&apos;en fait pas partie : l&apos;appareil gauche avance maintenant par pas de %2.

Choisissez au besoin un autre pas sur la page Finalisation.</translation>
    </message>
    <message>
        <source>The Right instrument&apos;s volume control steps by 1, 2 or 3 dB in the mode chosen. The step of %1 it was given is not one of them: the Right instrument now steps by %2.

Choose another step on the Finalization page if needed.</source>
        <translation>Dans le mode choisi, le contrôle de volume de l&apos;appareil droit avance par pas de 1, 2 ou 3 dB. Le pas de %1 qu&apos;il a reçu n&apos;en fait pas partie : l&apos;appareil droit avance maintenant par pas de %2.

Choisissez au besoin un autre pas sur la page Finalisation.</translation>
    </message>
    <message>
        <source>The Left instrument powers on only with one of its regular programs. Program %1, the power-on program chosen, is not one of them: the Left instrument now powers on with program %2.

Choose another power-on program on the Finalization page if needed.</source>
        <translation>L&apos;appareil gauche ne s&apos;allume qu&apos;avec l&apos;un de ses programmes réguliers. Le programme %1, le programme à l&apos;allumage choisi, n&apos;en fait pas partie : l&apos;appareil gauche s&apos;allume désormais avec le programme %2.

Choisissez au besoin un autre programme à l&apos;allumage sur la page Finalisation.</translation>
    </message>
    <message>
        <source>The Right instrument powers on only with one of its regular programs. Program %1, the power-on program chosen, is not one of them: the Right instrument now powers on with program %2.

Choose another power-on program on the Finalization page if needed.</source>
        <translation>L&apos;appareil droit ne s&apos;allume qu&apos;avec l&apos;un de ses programmes réguliers. Le programme %1, le programme à l&apos;allumage choisi, n&apos;en fait pas partie : l&apos;appareil droit s&apos;allume désormais avec le programme %2.

Choisissez au besoin un autre programme à l&apos;allumage sur la page Finalisation.</translation>
    </message>
</context>
<context>
    <name>Instrument</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You must use a battery when programming this device.</source>
        <translation>Vous devez utiliser une pile pour programmer cet appareil.</translation>
    </message>
    <message>
        <source>Communicating with database...</source>
        <translation>Communication avec la base de données...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Toutes les données sont synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Les données ne sont PAS synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Toutes les données sont synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Les données ne sont PAS synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>L&apos;appareil n&apos;est PAS connecté.</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Réactiver le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Couper le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>No Instruments</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>No Insts</source>
        <translation>Aucun app.</translation>
    </message>
    <message>
        <source>Detect any connected instruments and read their serial number and model information</source>
        <translation>Détecter les appareils connectés et lire leur numéro de série et leur modèle</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Get Programs from Database</source>
        <translation>Récupérer les programmes de la base</translation>
    </message>
    <message>
        <source>Read DB</source>
        <translation>Lire la BD</translation>
    </message>
    <message>
        <source>&lt;center&gt; &lt;i&gt;(No Description Provided)&lt;/i&gt; &lt;/center&gt;</source>
        <translation>&lt;center&gt; &lt;i&gt;(Aucune description fournie)&lt;/i&gt; &lt;/center&gt;</translation>
    </message>
    <message>
        <source>Instrument Page</source>
        <comment>Instrument Screen</comment>
        <translation>page Sélection des appareils</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Unknown tube types read from both left and right instruments. 

Make the correct tube and/or tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Types de tube inconnus lus sur les appareils gauche et droit.

Sélectionnez le bon tube et/ou le bon dôme dans la page Préréglage avant de continuer, pour une adaptation précise.
</translation>
    </message>
    <message>
        <source>Unknown tube type read from left instrument. 

Make the correct tube and/or tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Type de tube inconnu lu sur l&apos;appareil gauche.

Sélectionnez le bon tube et/ou le bon dôme dans la page Préréglage avant de continuer, pour une adaptation précise.
</translation>
    </message>
    <message>
        <source>Unknown tube type read from right instrument. 

Make the correct tube and/or tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Type de tube inconnu lu sur l&apos;appareil droit.

Sélectionnez le bon tube et/ou le bon dôme dans la page Préréglage avant de continuer, pour une adaptation précise.
</translation>
    </message>
    <message>
        <source>Warning! Select Tube and Tip Type</source>
        <translation>Attention ! Choisissez le type de tube et de dôme</translation>
    </message>
    <message>
        <source>Unknown tube type read from cloud database. 

Make the correct tube and/or tip type tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Type de tube inconnu lu dans la base cloud.

Sélectionnez le bon tube et/ou le bon dôme dans la page Préréglage avant de continuer, pour une adaptation précise.
</translation>
    </message>
    <message>
        <source>Unknown tube and tip types read from cloud database. 

Make the correct tube and/or tip type tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Types de tube et de dôme inconnus lus dans la base cloud.

Sélectionnez le bon tube et/ou le bon dôme dans la page Préréglage avant de continuer, pour une adaptation précise.
</translation>
    </message>
    <message>
        <source>Warning!  Select Tube and Tip Type</source>
        <translation>Attention ! Choisissez le type de tube et de dôme</translation>
    </message>
    <message>
        <source>Instrument Detection in Progress...</source>
        <translation>Détection des appareils en cours...</translation>
    </message>
    <message>
        <source>Detection Results...</source>
        <translation>Résultats de la détection...</translation>
    </message>
    <message>
        <source>No instruments detected.
</source>
        <translation>Aucun appareil détecté.
</translation>
    </message>
    <message>
        <source>No programmer connected or wrong programmer type selected.

</source>
        <translation>Aucun programmateur connecté ou mauvais type de programmateur sélectionné.

</translation>
    </message>
    <message>
        <source>Left detect found no programmer connected or wrong programmer type selected.

</source>
        <translation>La détection gauche n&apos;a trouvé aucun programmateur ou un mauvais type de programmateur est sélectionné.

</translation>
    </message>
    <message>
        <source>Right detect found no programmer connected or wrong programmer type selected.

</source>
        <translation>La détection droite n&apos;a trouvé aucun programmateur ou un mauvais type de programmateur est sélectionné.

</translation>
    </message>
    <message>
        <source>Left instrument cannot be used with this version of fitting software.
It is programmed for a different manufacturer.

</source>
        <translation>L&apos;appareil gauche ne peut pas être utilisé avec cette version du logiciel.
Il est programmé pour un autre fabricant.

</translation>
    </message>
    <message>
        <source>Right instrument cannot be used with this version of fitting software.
It is programmed for a different manufacturer.

</source>
        <translation>L&apos;appareil droit ne peut pas être utilisé avec cette version du logiciel.
Il est programmé pour un autre fabricant.

</translation>
    </message>
    <message>
        <source>Left instrument cannot be used with this version of fitting software.
It is programmed with Model ID not compatible with these products.

</source>
        <translation>L&apos;appareil gauche ne peut pas être utilisé avec cette version du logiciel.
Son identifiant de modèle n&apos;est pas compatible avec ces produits.

</translation>
    </message>
    <message>
        <source>Right instrument cannot be used with this version of fitting software.
It is programmed with Model ID not compatible with these products.

</source>
        <translation>L&apos;appareil droit ne peut pas être utilisé avec cette version du logiciel.
Son identifiant de modèle n&apos;est pas compatible avec ces produits.

</translation>
    </message>
    <message>
        <source>Left and Right </source>
        <translation>Gauche et droite </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>Gauche </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>Droite </translation>
    </message>
    <message>
        <source>intermittent communication detected.

Check instrument connections, and verify the Hipro is using a supported COM port (1 through 4) then run the Hipro Configuration software. Consult the Hipro documentation on how to change the COM port.</source>
        <translation>– communication intermittente détectée.

Vérifiez les connexions des appareils et que le Hipro utilise un port COM pris en charge (1 à 4), puis lancez le logiciel de configuration Hipro. Consultez la documentation du Hipro pour changer de port COM.</translation>
    </message>
    <message>
        <source>intermittent communication detected.

Check instrument connections.</source>
        <translation>– communication intermittente détectée.

Vérifiez les connexions des appareils.</translation>
    </message>
    <message>
        <source>Helping Message: Reminder</source>
        <translation>Message d&apos;aide : rappel</translation>
    </message>
    <message>
        <source>Make the correct tube and/or tip type selections on the Prefitting page for every fitting session, to ensure an accurate fitting.
</source>
        <translation>Sélectionnez le bon type de tube et/ou de dôme dans la page Préréglage à chaque séance, pour une adaptation précise.
</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>Cannot proceed with fitting. The sides have different amplifier types.

Instrument models can be different between sides, however both instruments must be the same type of amplifier.</source>
        <translation>Impossible de poursuivre l&apos;adaptation. Les côtés ont des types d&apos;amplificateur différents.

Les modèles peuvent différer d&apos;un côté à l&apos;autre, mais les deux appareils doivent avoir le même type d&apos;amplificateur.</translation>
    </message>
    <message>
        <source>Instrument Configuration in Progress...</source>
        <translation>Configuration des appareils en cours...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Reprogram instrument</source>
        <translation>Reprogrammer l&apos;appareil</translation>
    </message>
    <message>
        <source>Reprogram the instrument</source>
        <translation>Reprogrammer l&apos;appareil</translation>
    </message>
    <message>
        <source>This will reprogram the instrument with a new model.  After that you will need to press detect to use it.

Are you sure you want to reprogram the instrument? </source>
        <translation>L&apos;appareil va être reprogrammé avec un nouveau modèle. Ensuite, vous devrez cliquer sur Détecter pour l&apos;utiliser.

Voulez-vous vraiment reprogrammer l&apos;appareil ? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No Instrument</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>Reprogramming instrument finished</source>
        <translation>Reprogrammation de l&apos;appareil terminée</translation>
    </message>
    <message>
        <source>Reprogramming instrument failed</source>
        <translation>Échec de la reprogrammation de l&apos;appareil</translation>
    </message>
    <message>
        <source>The instrument was not reprogrammed: the new model is not stored in it.

Check the instrument and the programmer, press detect, then reprogram again.</source>
        <translation>L&apos;appareil n&apos;a pas été reprogrammé : le nouveau modèle n&apos;y est pas enregistré.

Vérifiez l&apos;appareil et le programmateur, lancez la détection, puis reprogrammez à nouveau.</translation>
    </message>
    <message>
        <source>Warning: RIGHT side mismatched parameters</source>
        <translation>Attention : paramètres différents côté DROIT</translation>
    </message>
    <message>
        <source>Viewing parameters from Right instrument.

Parameters in Right instrument don&apos;t match parameters from the most recent session in the database for this client.

You may load database sessions from the file menu.</source>
        <translation>Affichage des paramètres de l&apos;appareil droit.

Les paramètres de l&apos;appareil droit ne correspondent pas à ceux de la dernière séance de ce client dans la base.

Vous pouvez charger des séances de la base depuis le menu Fichier.</translation>
    </message>
    <message>
        <source>Warning: LEFT side mismatched parameters</source>
        <translation>Attention : paramètres différents côté GAUCHE</translation>
    </message>
    <message>
        <source>Viewing parameters from LEFT instrument.

Parameters in Left instrument don&apos;t match parameters from the most recent session in the database for this client.

You may load database sessions from the file menu.</source>
        <translation>Affichage des paramètres de l&apos;appareil GAUCHE.

Les paramètres de l&apos;appareil gauche ne correspondent pas à ceux de la dernière séance de ce client dans la base.

Vous pouvez charger des séances de la base depuis le menu Fichier.</translation>
    </message>
    <message>
        <source>
The ZO-301 box is connected at %1, but this user may not open it (%2).
Add the user to the dialout group (sudo adduser $USER dialout), then log in again.
</source>
        <translation>
Le boîtier ZO-301 est connecté sur %1, mais cet utilisateur ne peut pas l&apos;ouvrir (%2).
Ajoutez l&apos;utilisateur au groupe dialout (sudo adduser $USER dialout), puis reconnectez-vous.
</translation>
    </message>
    <message>
        <source>
The USB programmer is connected at %1, but this user may not open it (%2).
Install the udev rule 60-krt.rules as the README says, then plug the programmer in again.
</source>
        <translation>
Le programmateur USB est connecté sur %1, mais cet utilisateur ne peut pas l&apos;ouvrir (%2).
Installez la règle udev 60-krt.rules comme l&apos;indique le README, puis rebranchez le programmateur.
</translation>
    </message>
    <message>
        <source>Warning!  Check Internet Connection</source>
        <translation>Attention !  Vérifiez la connexion Internet</translation>
    </message>
    <message>
        <source>TQM is unable to connect to the cloud database.  Check your internet connection, and detect the instruments again.

Or, you may proceed with the fitting and the data will be sent to the database once connection is restored.</source>
        <translation>TQM ne peut pas se connecter à la base de données en ligne.  Vérifiez votre connexion Internet et détectez de nouveau les aides auditives.

Vous pouvez aussi poursuivre l&apos;adaptation : les données seront envoyées à la base dès que la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Switch the hearing aid to the other side of the programmer, or press OK if you want to continue with the current set up.</source>
        <translation>Branchez l&apos;aide auditive de l&apos;autre côté du programmateur, ou appuyez sur OK pour continuer avec le montage actuel.</translation>
    </message>
    <message>
        <source>The database indicates that the left hearing aid was previously programmed for the right ear.</source>
        <translation>Selon la base de données, l&apos;aide auditive gauche a été programmée auparavant pour l&apos;oreille droite.</translation>
    </message>
    <message>
        <source>The database indicates that the right hearing aid was previously programmed for the left ear.</source>
        <translation>Selon la base de données, l&apos;aide auditive droite a été programmée auparavant pour l&apos;oreille gauche.</translation>
    </message>
    <message>
        <source>The driver library
%1
cannot be loaded: %2.

Instruments of this family cannot be read, written or tuned until the library is replaced and the program is started again.</source>
        <translation>La bibliothèque de pilote
%1
ne peut pas être chargée : %2.

Les aides auditives de cette famille ne peuvent être ni lues, ni écrites, ni réglées tant que la bibliothèque n&apos;est pas remplacée et le programme redémarré.</translation>
    </message>
    <message>
        <source>Reason given by the driver: %1
</source>
        <translation>Raison donnée par le pilote : %1
</translation>
    </message>
    <message>
        <source>Left detect, reason given by the driver: %1
</source>
        <translation>Détection gauche, raison donnée par le pilote : %1
</translation>
    </message>
    <message>
        <source>Right detect, reason given by the driver: %1
</source>
        <translation>Détection droite, raison donnée par le pilote : %1
</translation>
    </message>
    <message>
        <source>Driver library</source>
        <translation>Bibliothèque de pilote</translation>
    </message>
</context>
<context>
    <name>InstrumentReplacement</name>
    <message>
        <source>Instrument Replacement</source>
        <translation>Remplacement d&apos;appareil</translation>
    </message>
    <message>
        <source>The detected instruments are different than the instruments in the session you have opened.</source>
        <translation>Les appareils détectés diffèrent de ceux de la séance ouverte.</translation>
    </message>
    <message>
        <source>Select how you want to handle this situation.</source>
        <translation>Choisissez comment traiter cette situation.</translation>
    </message>
    <message>
        <source>Right Ear</source>
        <translation>Oreille droite</translation>
    </message>
    <message>
        <source>Use instrument settings.</source>
        <translation>Utiliser l&apos;appareil.</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>Use session settings.</source>
        <translation>Utiliser la séance.</translation>
    </message>
    <message>
        <source>Warning: Instrument settings will be overwritten.</source>
        <translation>Attention : les réglages de l&apos;appareil seront écrasés.</translation>
    </message>
    <message>
        <source>Left Ear</source>
        <translation>Oreille gauche</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Oreille</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The %1 Ear instrument is different than the instrument in the session you have opened.</source>
        <translation>L&apos;appareil de l&apos;oreille %1 diffère de celui de la séance ouverte.</translation>
    </message>
</context>
<context>
    <name>InstrumentSelector</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Model Link</source>
        <translation>Lien de modèle</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Thin tube</source>
        <translation>Tube fin</translation>
    </message>
    <message>
        <source>Earhook</source>
        <translation>Coude</translation>
    </message>
    <message>
        <source>Fitting  Range</source>
        <translation>Plage d&apos;adaptation</translation>
    </message>
</context>
<context>
    <name>LoadSessionData</name>
    <message>
        <source>Retrieving instrument data from cloud database...</source>
        <translation>Récupération des données de l&apos;appareil depuis la base de données du nuage...</translation>
    </message>
    <message>
        <source>Select fitting session</source>
        <translation>Choisir une séance</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select fitting session to load.</source>
        <translation>Choisissez la séance à charger.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Retrieving instrument data from database...</source>
        <translation>Récupération des données de l&apos;appareil dans la base...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fitting Software is already running.</source>
        <translation>Le logiciel d&apos;adaptation est déjà ouvert.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Retrieve data error</source>
        <translation>Erreur de récupération des données</translation>
    </message>
    <message>
        <source>Some error with cloud database - no connection established. Unable to complete your request.</source>
        <translation>Erreur de la base de données du nuage : aucune connexion établie. Impossible de traiter votre demande.</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Information !</translation>
    </message>
    <message>
        <source>Database record for %1 simulated instrument indicates it was fit on the %2.

You may view it on this side with no issues.</source>
        <translation>Selon l&apos;enregistrement de la base de données, l&apos;appareil simulé (%1) a été adapté du côté %2.

Vous pouvez le consulter de ce côté sans problème.</translation>
    </message>
    <message>
        <source>Retrieve data results</source>
        <translation>Résultats de la récupération des données</translation>
    </message>
    <message>
        <source>No past fitting session data found in cloud database for serial number %1</source>
        <translation>Aucune séance d&apos;adaptation antérieure trouvée dans la base de données du nuage pour le numéro de série %1</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Audiogram</source>
        <translation>Audiogramme</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Hearing Instrument</source>
        <translation>Appareil auditif</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Prefitting</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Réglage fin</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Counseling</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Adviser</source>
        <translation>Conseiller</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Data log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Finalization</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>DEBUG: Select Theme</source>
        <translation>DEBUG : choisir le thème</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmateur</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Database Backup</source>
        <translation>Sauvegarde de la base</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>À propos du logiciel</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Open Session</source>
        <translation>&amp;Ouvrir une séance</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Session</source>
        <translation>&amp;Enregistrer la séance</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>Aperçu avant im&amp;pression</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Icy</source>
        <translation>Glacé</translation>
    </message>
    <message>
        <source>Blue Glass</source>
        <translation>Verre bleu</translation>
    </message>
    <message>
        <source>Red Velvet</source>
        <translation>Velours rouge</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Écouter des sons</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Undo Stack</source>
        <translation>Pile d&apos;annulation</translation>
    </message>
    <message>
        <source>Ctrl+Shift+U</source>
        <translation>Ctrl+Shift+U</translation>
    </message>
    <message>
        <source>Client Information</source>
        <translation>Informations client</translation>
    </message>
    <message>
        <source>Audiogram Information</source>
        <translation>Informations audiogramme</translation>
    </message>
    <message>
        <source>Instrument Selection</source>
        <translation>Sélection des appareils</translation>
    </message>
    <message>
        <source>Select which device to work with</source>
        <translation>Choisissez l&apos;appareil à utiliser</translation>
    </message>
    <message>
        <source>Pre Fitting</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Preliminary configuration settings</source>
        <translation>Réglages de configuration préliminaires</translation>
    </message>
    <message>
        <source>Fitting of the instrument</source>
        <translation>Adaptation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustements</translation>
    </message>
    <message>
        <source>Make adjustments based on patient feedback</source>
        <translation>Ajuster selon les retours du client</translation>
    </message>
    <message>
        <source>Data Logging</source>
        <translation>Journal des données</translation>
    </message>
    <message>
        <source>View information logged by the instrument</source>
        <translation>Afficher les informations enregistrées par l&apos;appareil</translation>
    </message>
    <message>
        <source>Finish the fitting session</source>
        <translation>Terminer la séance d&apos;adaptation</translation>
    </message>
    <message>
        <source>GrueBleen</source>
        <translation>GrueBleen</translation>
    </message>
    <message>
        <source>High Tech</source>
        <translation>High-tech</translation>
    </message>
    <message>
        <source>Varnell</source>
        <translation>Varnell</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Import single client</source>
        <translation>Importer un client</translation>
    </message>
    <message>
        <source>Export current client</source>
        <translation>Exporter le client actuel</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Save &amp;New Session</source>
        <translation>Enregistrer comme &amp;nouvelle séance</translation>
    </message>
    <message>
        <source>Import PWL database</source>
        <translation>Importer une base PWL</translation>
    </message>
    <message>
        <source>Revision History</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>About Instruments</source>
        <translation>À propos des appareils</translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation>1024 x 768</translation>
    </message>
    <message>
        <source>1152 x 864</source>
        <translation>1152 x 864</translation>
    </message>
    <message>
        <source>1280 x 900</source>
        <translation>1280 x 900</translation>
    </message>
    <message>
        <source>1600 x 900</source>
        <translation>1600 x 900</translation>
    </message>
    <message>
        <source>Hi Pro USB</source>
        <translation>Hi Pro USB</translation>
    </message>
    <message>
        <source>Proxel USB</source>
        <translation>Proxel USB</translation>
    </message>
    <message>
        <source>NoahLink</source>
        <translation>NoahLink</translation>
    </message>
    <message>
        <source>Database Files (*.db *.DB *.dbf)</source>
        <translation>Fichiers de base de données (*.db *.DB *.dbf)</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>No file selected for import.</source>
        <translation>Aucun fichier choisi pour l&apos;importation.</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Choisir la base de données</translation>
    </message>
    <message>
        <source>Error: Backup was unsuccessful</source>
        <translation>Erreur : échec de la sauvegarde</translation>
    </message>
    <message>
        <source>No file selected for backup</source>
        <translation>Aucun fichier choisi pour la sauvegarde</translation>
    </message>
    <message>
        <source>Database Restore...</source>
        <translation>Restauration de la base...</translation>
    </message>
    <message>
        <source>THIS ACTION WILL OVERWRITE YOUR CURRENT DATABASE!

If you don&apos;t want to lose the current data, you should back up your current database first.Are you sure you want to import a database now?</source>
        <translation>CETTE ACTION VA ÉCRASER VOTRE BASE DE DONNÉES ACTUELLE !

Si vous ne voulez pas perdre les données actuelles, sauvegardez d&apos;abord votre base. Voulez-vous vraiment importer une base maintenant ?</translation>
    </message>
    <message>
        <source>Warning...</source>
        <translation>Avertissement...</translation>
    </message>
    <message>
        <source>You are in the middle of a session...you will lose the current unsaved data!

Continue import?</source>
        <translation>Vous êtes en pleine séance... les données non enregistrées seront perdues !

Poursuivre l&apos;importation ?</translation>
    </message>
    <message>
        <source>Restore Database</source>
        <translation>Restaurer la base de données</translation>
    </message>
    <message>
        <source>Database Files backups (*.db *.DB *.back)</source>
        <translation>Sauvegardes de base de données (*.db *.DB *.back)</translation>
    </message>
    <message>
        <source>Error: Restore was unsuccessful</source>
        <translation>Erreur : échec de la restauration</translation>
    </message>
    <message>
        <source>No file selected for restore</source>
        <translation>Aucun fichier choisi pour la restauration</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Import client data</source>
        <translation>Importer les données client</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Error: You didn&apos;t select a client</source>
        <translation>Erreur : vous n&apos;avez pas choisi de client</translation>
    </message>
    <message>
        <source>Please select client first</source>
        <translation>Veuillez d&apos;abord choisir un client</translation>
    </message>
    <message>
        <source>Export client data</source>
        <translation>Exporter les données client</translation>
    </message>
    <message>
        <source>The client file %1 cannot be written.</source>
        <translation>Le fichier client %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>PWL Database Import...</source>
        <translation>Importation de la base PWL...</translation>
    </message>
    <message>
        <source>THIS ACTION WILL MERGE DATA INTO YOUR CURRENT DATABASE!

For safety, you should back up your current database first.

Are you sure you want to import a database now?</source>
        <translation>CETTE ACTION VA FUSIONNER DES DONNÉES DANS VOTRE BASE ACTUELLE !

Par précaution, sauvegardez d&apos;abord votre base actuelle.

Voulez-vous vraiment importer une base maintenant ?</translation>
    </message>
    <message>
        <source>Import Database from PWL</source>
        <translation>Importer une base depuis PWL</translation>
    </message>
    <message>
        <source>Database Files (*.mdb)</source>
        <translation>Fichiers de base de données (*.mdb)</translation>
    </message>
    <message>
        <source>Importing from PWL database...</source>
        <translation>Importation depuis la base PWL...</translation>
    </message>
    <message>
        <source>Unable to import the database: %1</source>
        <translation>Impossible d&apos;importer la base : %1</translation>
    </message>
    <message>
        <source>Only %1 of the %2 clients of %3 could be imported; nothing of the others was stored.</source>
        <translation>Seuls %1 des %2 clients de %3 ont pu être importés ; rien des autres n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Client information and their audiograms have been imported. Fitting sessions are not compatible between databases. When you detect the client&apos;s instruments you will have the results of the last fitting session.</source>
        <translation>Les informations des clients et leurs audiogrammes ont été importés. Les séances d&apos;adaptation ne sont pas compatibles entre bases. En détectant les appareils du client, vous obtiendrez les résultats de la dernière séance.</translation>
    </message>
    <message>
        <source>%1 Are you sure you want to exit the application?</source>
        <translation>%1 Voulez-vous vraiment quitter l&apos;application ?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 Do you want to save the data before you exit the application?</source>
        <translation>%1 Voulez-vous enregistrer les données avant de quitter l&apos;application ?</translation>
    </message>
    <message>
        <source>Warning!  Check Internet Connection</source>
        <translation>Attention ! Vérifiez la connexion Internet</translation>
    </message>
    <message>
        <source>TQM is unable to connect to the cloud database.  Check your internet connection, and detect the instruments again.

Or, you may proceed with the fitting and the data will be sent to the database once connection is restored.</source>
        <translation>TQM ne peut pas se connecter à la base cloud. Vérifiez votre connexion Internet, puis détectez de nouveau les appareils.

Vous pouvez aussi poursuivre l&apos;adaptation : les données seront envoyées à la base dès le rétablissement de la connexion.</translation>
    </message>
    <message>
        <source>No saved sessions found.</source>
        <translation>Aucune séance enregistrée trouvée.</translation>
    </message>
    <message>
        <source>Session must first be saved.</source>
        <translation>La séance doit d&apos;abord être enregistrée.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Patient Selection</source>
        <translation>Sélection du client</translation>
    </message>
    <message>
        <source>Aud</source>
        <translation>Audiog.</translation>
    </message>
    <message>
        <source>Hearing Instrument Selection</source>
        <translation>Sélection des appareils</translation>
    </message>
    <message>
        <source>PreFitting</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>PreFit</source>
        <translation>Prérégl.</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Advise</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Size = %1 x %2</source>
        <translation>Taille = %1 x %2</translation>
    </message>
    <message>
        <source>Fitting Software Revision History</source>
        <translation>Historique des versions du logiciel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source> firmware version: </source>
        <translation> version du micrologiciel : </translation>
    </message>
    <message>
        <source>No instruments detected.</source>
        <translation>Aucun appareil détecté.</translation>
    </message>
    <message>
        <source>You chose to go to the %1.  Do you want to:</source>
        <comment>You chose to go to the Instrument Page.  Do you want to:</comment>
        <translation>Vous avez choisi d&apos;aller à la %1. Voulez-vous :</translation>
    </message>
    <message>
        <source>Save to instrument(s)</source>
        <translation>Enregistrer dans le(s) appareil(s)</translation>
    </message>
    <message>
        <source>Save to Database [and permanently to instrument(s)]</source>
        <translation>Enregistrer dans la base [et définitivement dans le(s) appareil(s)]</translation>
    </message>
    <message>
        <source>Save to Database</source>
        <translation>Enregistrer dans la base</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Save Your Data</source>
        <translation>Enregistrer vos données</translation>
    </message>
    <message>
        <source>Proceed without Saving</source>
        <translation>Continuer sans enregistrer</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Séance enregistrée</translation>
    </message>
    <message>
        <source>Saving instrument data in Progress...</source>
        <translation>Enregistrement des données de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Warning: Left Side Muted</source>
        <translation>Attention : côté gauche en sourdine</translation>
    </message>
    <message>
        <source>Warning: Right Side Muted</source>
        <translation>Attention : côté droit en sourdine</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have disabled the volume control.

Before unmuting, if needed reduce the &quot;Overall gain&quot; on the Tuning page to the desired level.
</source>
        <translation>L&apos;appareil a été mis en sourdine car vous avez désactivé le contrôle de volume.

Avant de réactiver le son, réduisez si nécessaire le « gain global » dans la page Réglage fin au niveau souhaité.
</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have changed the volume control settings.

Before unmuting, set the volume to the desired level using the volume control on the instrument while viewing the VC Indicator and clicking &quot;Read&quot;.
</source>
        <translation>L&apos;appareil a été mis en sourdine car vous avez modifié les réglages du contrôle de volume.

Avant de réactiver le son, réglez le volume souhaité avec le contrôle de volume de l&apos;appareil en observant l&apos;indicateur CV et en cliquant sur « Lire ».
</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have disabled the volume control.

Before unmuting, if needed reduce the &quot;Overall gain&quot; on the Tuning page to the desired level and write changes to instrument.
</source>
        <translation>L&apos;appareil a été mis en sourdine car vous avez désactivé le contrôle de volume.

Avant de réactiver le son, réduisez si nécessaire le « gain global » dans la page Réglage fin au niveau souhaité et écrivez les modifications dans l&apos;appareil.
</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have changed the volume control settings.

Once written to the instrument and before unmuting, set the volume to the desired level using the volume control on the instrument while viewing the VC Indicator and clicking &quot;Read&quot;.
</source>
        <translation>L&apos;appareil a été mis en sourdine car vous avez modifié les réglages du contrôle de volume.

Une fois les réglages écrits dans l&apos;appareil et avant de réactiver le son, réglez le volume souhaité avec le contrôle de volume de l&apos;appareil en observant l&apos;indicateur CV et en cliquant sur « Lire ».
</translation>
    </message>
    <message>
        <source>Helping Message</source>
        <translation>Message d&apos;aide</translation>
    </message>
    <message>
        <source>Set the Volume Control on the instrument to the Reserve Gain position (red dashed line) for accurate display in the fitting software.


Note: You must click Read after adjusting the Volume Control for the actual position to show in Fitting Software.</source>
        <translation>Placez le contrôle de volume de l&apos;appareil sur la position de réserve de gain (ligne rouge en pointillés) pour un affichage exact dans le logiciel.


Remarque : cliquez sur Lire après avoir réglé le contrôle de volume pour que la position réelle s&apos;affiche dans le logiciel.</translation>
    </message>
    <message>
        <source>After disconnecting, use the controls on the instrument to select the desired program and volume control settings.</source>
        <translation>Après la déconnexion, choisissez le programme et le volume souhaités avec les commandes de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Patient Selection Page</source>
        <translation>Page Sélection du client</translation>
    </message>
    <message>
        <source>Patient Audiogram Page</source>
        <translation>Page Audiogramme</translation>
    </message>
    <message>
        <source>Instrument Selection Page</source>
        <translation>Page Sélection des appareils</translation>
    </message>
    <message>
        <source>PreFitting Page</source>
        <translation>Page Préréglage</translation>
    </message>
    <message>
        <source>Tuning Page</source>
        <translation>Page Réglage fin</translation>
    </message>
    <message>
        <source>Adviser Page</source>
        <translation>Page Conseiller</translation>
    </message>
    <message>
        <source>Dataloging Page</source>
        <translation>Page Journal</translation>
    </message>
    <message>
        <source>Finalization Page</source>
        <translation>Page Finalisation</translation>
    </message>
    <message>
        <source>No patient is selected yet.</source>
        <translation>Aucun client n&apos;est encore sélectionné.</translation>
    </message>
    <message>
        <source>Select patient first.</source>
        <translation>Choisissez d&apos;abord un client.</translation>
    </message>
    <message>
        <source>No saved session found for this client.</source>
        <translation>Aucune séance enregistrée trouvée pour ce client.</translation>
    </message>
    <message>
        <source>Client saved</source>
        <translation>Client enregistré</translation>
    </message>
    <message>
        <source>Audiogram saved</source>
        <translation>Audiogramme enregistré</translation>
    </message>
    <message>
        <source>There is no instrument selected</source>
        <translation>Aucun appareil n&apos;est sélectionné</translation>
    </message>
    <message>
        <source>Please select instrument</source>
        <translation>Veuillez choisir un appareil</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Something wrong with the NAL-NL2 algorithm. Cannot use it.</source>
        <translation>Le calcul NAL-NL2 présente une erreur. Il ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Not connected to Noah!</source>
        <translation>Non connecté à Noah !</translation>
    </message>
    <message>
        <source>Connecting to Noah failed! Restart fitting software and try again.</source>
        <translation>La connexion à Noah a échoué ! Redémarrez le logiciel et réessayez.</translation>
    </message>
    <message>
        <source>Noah is not alive!</source>
        <translation>Noah n&apos;est pas actif !</translation>
    </message>
    <message>
        <source>Noah is not responding! Restart fitting software and try again.</source>
        <translation>Noah ne répond pas ! Redémarrez le logiciel et réessayez.</translation>
    </message>
    <message>
        <source>Corrupted data!</source>
        <translation>Données corrompues !</translation>
    </message>
    <message>
        <source>Parsing the retrieved data from Noah failed!</source>
        <translation>L&apos;analyse des données récupérées de Noah a échoué !</translation>
    </message>
    <message>
        <source>Parsing the retrieved audiogram data from Noah failed!</source>
        <translation>L&apos;analyse de l&apos;audiogramme récupéré de Noah a échoué !</translation>
    </message>
    <message>
        <source>Unknown error with Noah!</source>
        <translation>Erreur inconnue avec Noah !</translation>
    </message>
    <message>
        <source>Database update</source>
        <translation>Mise à jour de la base</translation>
    </message>
    <message>
        <source>We will update your current database now to be compatible with the new version. Database will be backed up automatically</source>
        <translation>Votre base de données va être mise à jour pour être compatible avec la nouvelle version. Elle sera sauvegardée automatiquement</translation>
    </message>
    <message>
        <source>Database update was not succesfull </source>
        <translation>La mise à jour de la base a échoué </translation>
    </message>
    <message>
        <source>Database backup</source>
        <translation>Sauvegarde de la base</translation>
    </message>
    <message>
        <source>Patient Database successfully backed up at </source>
        <translation>Base des clients sauvegardée avec succès dans </translation>
    </message>
    <message>
        <source>Database update completed succesfully </source>
        <translation>Mise à jour de la base terminée avec succès </translation>
    </message>
    <message>
        <source>The database could not be converted to the new version; it is unchanged and will be converted at the next start.</source>
        <translation>La base n&apos;a pas pu être convertie vers la nouvelle version ; elle est inchangée et sera convertie au prochain démarrage.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source> (No Aid)</source>
        <translation> (sans appareil)</translation>
    </message>
    <message>
        <source> (Simulated)</source>
        <translation> (simulé)</translation>
    </message>
    <message>
        <source>Simulated </source>
        <translation>Simulé </translation>
    </message>
    <message>
        <source>Left Side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>Right Side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>You have unsaved data - device (Both sides).</source>
        <translation>Vous avez des données non enregistrées – appareil (deux côtés).</translation>
    </message>
    <message>
        <source>You have unsaved data - database (Both sides).</source>
        <translation>Vous avez des données non enregistrées – base (deux côtés).</translation>
    </message>
    <message>
        <source>You have unsaved data - both, device and database.</source>
        <translation>Vous avez des données non enregistrées – appareil et base.</translation>
    </message>
    <message>
        <source>You have unsaved data - device (%1).</source>
        <translation>Vous avez des données non enregistrées – appareil (%1).</translation>
    </message>
    <message>
        <source>You have unsaved data - database (%1).</source>
        <translation>Vous avez des données non enregistrées – base (%1).</translation>
    </message>
    <message>
        <source>You have unsaved data.</source>
        <translation>Vous avez des données non enregistrées.</translation>
    </message>
    <message>
        <source>The database %1 holds no clients: nothing was imported.</source>
        <translation>La base %1 ne contient aucun client : rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made or written: %2.
Settings and client records of this session cannot be kept.</source>
        <translation>Le dossier de données %1 ne peut pas être créé ni écrit : %2.
Les réglages et les fiches clients de cette séance ne peuvent pas être conservés.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.
Client records of this session cannot be kept.</source>
        <translation>La base de données %1 ne peut pas être ouverte : %2.
Les fiches clients de cette séance ne peuvent pas être conservées.</translation>
    </message>
    <message>
        <source>Neither instrument was written: they do not hold the fitting.</source>
        <translation>Aucune aide auditive n&apos;a été écrite : elles ne contiennent pas l&apos;adaptation.</translation>
    </message>
    <message>
        <source>The left instrument was not written: it does not hold the fitting.</source>
        <translation>L&apos;aide auditive gauche n&apos;a pas été écrite : elle ne contient pas l&apos;adaptation.</translation>
    </message>
    <message>
        <source>The right instrument was not written: it does not hold the fitting.</source>
        <translation>L&apos;aide auditive droite n&apos;a pas été écrite : elle ne contient pas l&apos;adaptation.</translation>
    </message>
    <message>
        <source>Writing to the instrument failed</source>
        <translation>L&apos;écriture dans l&apos;aide auditive a échoué</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then write again.</source>
        <translation>Vérifiez l&apos;aide auditive et le programmateur, puis écrivez de nouveau.</translation>
    </message>
    <message>
        <source>You have unsaved audiogram changes.</source>
        <translation>Vous avez des modifications de l&apos;audiogramme non enregistrées.</translation>
    </message>
    <message>
        <source>You have unsaved client details.</source>
        <translation>Vous avez des données client non enregistrées.</translation>
    </message>
    <message>
        <source>Neither instrument was read: both keep the values they held before.</source>
        <translation>Aucune aide auditive n&apos;a été lue : les deux gardent leurs valeurs précédentes.</translation>
    </message>
    <message>
        <source>The left instrument was not read: it keeps the values it held before.</source>
        <translation>L&apos;aide auditive gauche n&apos;a pas été lue : elle garde ses valeurs précédentes.</translation>
    </message>
    <message>
        <source>The right instrument was not read: it keeps the values it held before.</source>
        <translation>L&apos;aide auditive droite n&apos;a pas été lue : elle garde ses valeurs précédentes.</translation>
    </message>
    <message>
        <source>Reading from the instrument failed</source>
        <translation>La lecture de l&apos;aide auditive a échoué</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then read again.</source>
        <translation>Vérifiez l&apos;aide auditive et le programmateur, puis lisez à nouveau.</translation>
    </message>
    <message>
        <source>The database was backed up to %1.</source>
        <translation>La base de données a été sauvegardée dans %1.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>The database was restored from %1.</source>
        <translation>La base de données a été restaurée à partir de %1.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>The client&apos;s data was exported to %1.</source>
        <translation>Les données du client ont été exportées vers %1.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Parameters Changed: please Load and Lock your instrument before going to next page.</source>
        <translation>Paramètres modifiés : chargez et verrouillez votre appareil avant de passer à la page suivante.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: %2.
Client records cannot be shown or kept until it is restored from a backup.</source>
        <translation>La base de données %1 ne peut pas être lue : %2.
Les fiches clients ne peuvent être ni affichées ni conservées tant qu&apos;elle n&apos;est pas restaurée à partir d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>The restore is in the menu %1.</source>
        <translation>La restauration se trouve dans le menu %1.</translation>
    </message>
    <message>
        <source>The database %1 can be read but not written: %2.
Changes to client records of this session cannot be kept.</source>
        <translation>La base de données %1 peut être lue mais pas écrite : %2.
Les modifications des fiches clients de cette séance ne peuvent pas être conservées.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>MediaPlayer</source>
        <translation>Lecteur multimédia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>the file is not a sound that can be played</source>
        <translation>le fichier n&apos;est pas un son lisible</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Lecture impossible : %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Noah</name>
    <message>
        <source>Side mismatch</source>
        <translation>Côtés inversés</translation>
    </message>
    <message>
        <source>Connected instruments are swapped in comparison to the launched session. Audiograms may not match fitting in the instruments. If this is not intentional, reconnect the instruments on opposite sides and detect again. </source>
        <translation>Les appareils connectés sont inversés par rapport à la séance lancée. Les audiogrammes peuvent ne pas correspondre à l&apos;adaptation des appareils. Si ce n&apos;est pas voulu, reconnectez les appareils du côté opposé et lancez une nouvelle détection. </translation>
    </message>
    <message>
        <source>Continue as connected?</source>
        <translation>Continuer tel que connecté ?</translation>
    </message>
    <message>
        <source>Different data</source>
        <translation>Données différentes</translation>
    </message>
    <message>
        <source>%1 instrument data is different than the session. Proceed with:</source>
        <translation>Les données de l&apos;appareil %1 diffèrent de la séance. Continuer avec :</translation>
    </message>
    <message>
        <source>Instrument Data</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Session Data</source>
        <translation>Données de la séance</translation>
    </message>
    <message>
        <source>Noah has asked to disconnect.</source>
        <translation>Noah a demandé la déconnexion.</translation>
    </message>
    <message>
        <source>Module needs to disconnect and close Fitting Software.</source>
        <translation>Le module doit se déconnecter et fermer le logiciel.</translation>
    </message>
    <message>
        <source>Noah language not supported</source>
        <translation>Langue de Noah non prise en charge</translation>
    </message>
    <message>
        <source>The current language in Noah is not supported. Language set to default.</source>
        <translation>La langue actuelle de Noah n&apos;est pas prise en charge. Langue par défaut appliquée.</translation>
    </message>
    <message>
        <source>Noah language was changed</source>
        <translation>La langue de Noah a été modifiée</translation>
    </message>
    <message>
        <source>Another module wants to connect.</source>
        <translation>Un autre module souhaite se connecter.</translation>
    </message>
    <message>
        <source>Do you accept to disconnect?</source>
        <translation>Acceptez-vous la déconnexion ?</translation>
    </message>
    <message>
        <source>Noah user wants to change patient</source>
        <translation>L&apos;utilisateur de Noah souhaite changer de client</translation>
    </message>
    <message>
        <source>Do you want to allow changing patient?</source>
        <translation>Voulez-vous autoriser le changement de client ?</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Parameters have changed.</source>
        <translation>Les paramètres ont été modifiés.</translation>
    </message>
    <message>
        <source>Save to instrument(s) and session</source>
        <translation>Enregistrer dans le(s) appareil(s) et la séance</translation>
    </message>
    <message>
        <source>Save instrument(s)</source>
        <translation>Enregistrer le(s) appareil(s)</translation>
    </message>
    <message>
        <source>Save to session</source>
        <translation>Enregistrer dans la séance</translation>
    </message>
    <message>
        <source>Proceed without saving</source>
        <translation>Continuer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>OutputDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to open file: </source>
        <translation>Impossible d&apos;ouvrir le fichier : </translation>
    </message>
    <message>
        <source>Unable to save file: </source>
        <translation>Impossible d&apos;enregistrer le fichier : </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Don&apos;t forget...</source>
        <translation>N&apos;oubliez pas...</translation>
    </message>
    <message>
        <source>You might need this information... Save a copy of the text before closing the window?</source>
        <translation>Ces informations pourraient vous servir... Enregistrer une copie du texte avant de fermer la fenêtre ?</translation>
    </message>
</context>
<context>
    <name>PreFitting</name>
    <message>
        <source>Pre-Fitting</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Selects active program</source>
        <translation>Sélectionne le programme actif</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Toutes les données sont synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Les données ne sont PAS synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Toutes les données sont synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Les données ne sont PAS synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>L&apos;appareil n&apos;est PAS connecté.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Resets the instrument to original factory settings&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Rétablit les réglages d&apos;usine de l&apos;appareil&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Resets the hearing aid to original factory settings</source>
        <translation>Rétablit les réglages d&apos;usine de l&apos;appareil auditif</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Retrieve Programming from cloud database&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Récupérer la programmation dans la base cloud&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Réactiver le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Couper le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Read current fitting from this instrument (does NOT update serial number and model information)</source>
        <translation>Lire l&apos;adaptation actuelle de cet appareil (ne met PAS à jour le numéro de série ni le modèle)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Permanently Write to Instrument</source>
        <translation>Écrire définitivement dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tube Type&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This selection must be correct for the Instrument response, &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;NL2 targets, and autofits &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to be accurate.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Type de tube&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ce choix doit être correct pour que la réponse de l&apos;appareil, &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;les cibles NL2 et les adaptations automatiques &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;soient exactes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thintube</source>
        <translation>Tube fin</translation>
    </message>
    <message>
        <source>Earhook with #13</source>
        <translation>Coude avec #13</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tip Type&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This selection must be correct for the NL2 targets and autofits to be accurate.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Type de dôme&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ce choix doit être correct pour que les cibles NL2 et les adaptations automatiques soient exactes.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Mémoires</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Changes the number of programs (memories) this instrument has.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Modifie le nombre de programmes (mémoires) de cet appareil.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Adds or removes an Auto-Telecoil program&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ajoute ou retire un programme de bobine T automatique&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>BTA</translation>
    </message>
    <message>
        <source>Solid red Line is the 50 dB target

Dashed red Line is the 80 dB target</source>
        <translation>La ligne rouge continue est la cible à 50 dB

La ligne rouge en pointillés est la cible à 80 dB</translation>
    </message>
    <message>
        <source>Solid blue Line is the 50 dB target

Dashed blue Line is the 80 dB target</source>
        <translation>La ligne bleue continue est la cible à 50 dB

La ligne bleue en pointillés est la cible à 80 dB</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Écriture dans l&apos;appareil...</translation>
    </message>
    <message>
        <source>Reading from instrument...</source>
        <translation>Lecture de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Copy program...</source>
        <translation>Copier le programme...</translation>
    </message>
    <message>
        <source>No programs available</source>
        <translation>Aucun programme disponible</translation>
    </message>
    <message>
        <source>No more programs available for this instrument.</source>
        <translation>Aucun autre programme disponible pour cet appareil.</translation>
    </message>
    <message>
        <source>Ziderazi...</source>
        <translation>Ziderazi...</translation>
    </message>
    <message>
        <source>Ziderazi All...</source>
        <translation>Ziderazi tous...</translation>
    </message>
    <message>
        <source>Applies the same 
Quick-Fit to all 
programs</source>
        <translation>Applique le même
réglage rapide à
tous les programmes</translation>
    </message>
    <message>
        <source>Quick Fitting...</source>
        <translation>Réglage rapide...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Append new program on this side</source>
        <translation>Ajouter un programme de ce côté</translation>
    </message>
    <message>
        <source>Append new program on the other side</source>
        <translation>Ajouter un programme de l&apos;autre côté</translation>
    </message>
    <message>
        <source>Overwrite %1 on this side</source>
        <translation>Écraser %1 de ce côté</translation>
    </message>
    <message>
        <source>Overwrite %1 on the other side</source>
        <translation>Écraser %1 de l&apos;autre côté</translation>
    </message>
    <message>
        <source>Select Program Destination</source>
        <translation>Choisir le programme de destination</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Unable to load default settings. Default settings feature is not supported for this instrument.</source>
        <translation>Impossible de charger les réglages par défaut. Cette fonction n&apos;est pas prise en charge pour cet appareil.</translation>
    </message>
    <message>
        <source>Unable to load default settings. Default settings file for this instrument is missing, locked, or corrupt.</source>
        <translation>Impossible de charger les réglages par défaut. Le fichier des réglages par défaut de cet appareil est absent, verrouillé ou corrompu.</translation>
    </message>
</context>
<context>
    <name>PreFittingScreen</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Prescription:</source>
        <translation>Prescription :</translation>
    </message>
    <message>
        <source>UQX</source>
        <translation>UQX</translation>
    </message>
    <message>
        <source>Legend: </source>
        <translation>Légende : </translation>
    </message>
    <message>
        <source>50dB</source>
        <translation>50dB</translation>
    </message>
    <message>
        <source>80dB</source>
        <translation>80dB</translation>
    </message>
    <message>
        <source>Undo All Changes</source>
        <translation>Annuler toutes les modifications</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Automated Options</source>
        <translation>Options automatiques</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;When aid parameters are adjusted in the Software they will be applied to the aid.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Disabled means you must manually load parameters with the &amp;quot;Write&amp;quot; button.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Les paramètres réglés dans le logiciel sont appliqués à l&apos;appareil.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Désactivé signifie que vous devez charger les paramètres manuellement avec le bouton &amp;quot;Écrire&amp;quot;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When aid parameters are adjusted in Software they will be applied to the aid.</source>
        <translation>Les paramètres réglés dans le logiciel sont appliqués à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Auto Write</source>
        <translation>Écriture automatique</translation>
    </message>
    <message>
        <source>When aid parameters are adjusted in the Software they will be PERMANENTLY applied to the aid.</source>
        <translation>Les paramètres réglés dans le logiciel sont appliqués DÉFINITIVEMENT à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>Verrouillage automatique</translation>
    </message>
    <message>
        <source>Auto Detect (Patient with no sessions)</source>
        <translation>Détection automatique (client sans séance)</translation>
    </message>
    <message>
        <source>Auto Mute after Detect</source>
        <translation>Sourdine automatique après détection</translation>
    </message>
    <message>
        <source>Volume Settings</source>
        <translation>Réglages du volume</translation>
    </message>
    <message>
        <source>If the aid has a volume control, the autofit will attempt to leave this much extra gain on the volume control.
In other words, autofit volume will be this much below maximum VC position.</source>
        <translation>Si l&apos;appareil a un contrôle de volume, l&apos;adaptation automatique tente de laisser ce gain supplémentaire sur le CV.
Autrement dit, le volume de l&apos;adaptation automatique sera inférieur d&apos;autant à la position maximale du CV.</translation>
    </message>
    <message>
        <source>If the aid has a volume control, the autofit will attempt to leave this much extra gain on the volume control. In other words, autofit volume will be this much below maximum VC position.</source>
        <translation>Si l&apos;appareil a un contrôle de volume, l&apos;adaptation automatique tente de laisser ce gain supplémentaire sur le CV. Autrement dit, le volume de l&apos;adaptation automatique sera inférieur d&apos;autant à la position maximale du CV.</translation>
    </message>
    <message>
        <source>Reserve Gain</source>
        <translation>Réserve de gain</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This enables essential informational messages during the fitting session.  These are must-know concepts for using this software.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;We reccomend keeping this enabled at first, then disabling each individual message as you understand them. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Once everything becomes second nature to you, you can disable all messages with this check box.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Affiche les messages d&apos;information essentiels pendant la séance d&apos;adaptation. Ce sont des notions indispensables à l&apos;utilisation de ce logiciel.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Nous conseillons de les laisser activés au début, puis de désactiver chaque message une fois compris. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Lorsque tout vous est devenu familier, vous pouvez désactiver tous les messages avec cette case.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Helping Messages</source>
        <translation>Afficher les messages d&apos;aide</translation>
    </message>
    <message>
        <source>Reset all messages to show that were previously set to &quot;not show again&quot;</source>
        <translation>Réafficher tous les messages réglés sur « Ne plus afficher »</translation>
    </message>
    <message>
        <source>Reset Hidden Messages</source>
        <translation>Réafficher les messages masqués</translation>
    </message>
    <message>
        <source>Tuning Page</source>
        <translation>Page Réglage fin</translation>
    </message>
    <message>
        <source>Default to Gain View</source>
        <translation>Vue du gain par défaut</translation>
    </message>
    <message>
        <source>Default to Output View</source>
        <translation>Vue de la sortie par défaut</translation>
    </message>
    <message>
        <source>Client Page</source>
        <translation>Page client</translation>
    </message>
    <message>
        <source>Require Patient ID for new patients</source>
        <translation>Exiger un ID pour les nouveaux clients</translation>
    </message>
    <message>
        <source>Autofit Prescription</source>
        <translation>Prescription de l&apos;adaptation automatique</translation>
    </message>
    <message>
        <source>Varnell (Combination of FIG6 &amp;&amp; NAL Linear Gain)</source>
        <translation>Varnell (combinaison de FIG6 &amp;&amp; NAL linéaire)</translation>
    </message>
    <message>
        <source>NAL-NL2</source>
        <translation>NAL-NL2</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Fitting Summary Report</source>
        <translation>Rapport d&apos;adaptation</translation>
    </message>
    <message>
        <source>Patient Name: </source>
        <translation>Nom du client : </translation>
    </message>
    <message>
        <source>Fitting Date: </source>
        <translation>Date d&apos;adaptation : </translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Gauche :  </translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Droite :  </translation>
    </message>
    <message>
        <source>Config Values</source>
        <translation>Valeurs de configuration</translation>
    </message>
    <message>
        <source>&lt;Simulated&gt;</source>
        <translation>&lt;Simulé&gt;</translation>
    </message>
    <message>
        <source>S/N: </source>
        <translation>N° série : </translation>
    </message>
    <message>
        <source>Param Values</source>
        <translation>Valeurs des paramètres</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>At 50 dB SPL input:</source>
        <translation>À 50 dB SPL en entrée :</translation>
    </message>
    <message>
        <source>Param Values (continued)</source>
        <translation>Valeurs des paramètres (suite)</translation>
    </message>
    <message>
        <source>The printer %1 did not take the report.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté le rapport.</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>The report cannot be written to %1: %2.</source>
        <translation>Le rapport ne peut pas être écrit dans %1 : %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to launch Qt Assistant (%1)</source>
        <translation>Impossible de lancer Qt Assistant (%1)</translation>
    </message>
    <message>
        <source>Software Running</source>
        <translation>Logiciel ouvert</translation>
    </message>
    <message>
        <source>The value you are trying to change is already at maximum: </source>
        <translation>La valeur que vous essayez de modifier est déjà au maximum : </translation>
    </message>
    <message>
        <source>The value you are trying to change is already at minumum: </source>
        <translation>La valeur que vous essayez de modifier est déjà au minimum : </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>The database of this program is not open.</source>
        <translation>La base de données de ce programme n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The chosen file %1 cannot be read as a database of this program.</source>
        <translation>Le fichier choisi %1 ne peut pas être lu comme base de données de ce programme.</translation>
    </message>
    <message>
        <source>The chosen file %1 cannot be restored: %2</source>
        <translation>Le fichier choisi %1 ne peut pas être restauré : %2</translation>
    </message>
    <message>
        <source>The database %1 is damaged and cannot be kept aside: %2</source>
        <translation>La base de données %1 est endommagée et ne peut pas être mise de côté : %2</translation>
    </message>
    <message>
        <source>The database %1 is damaged, and the backup cannot be copied in its place: %2</source>
        <translation>La base de données %1 est endommagée, et la sauvegarde ne peut pas être copiée à sa place : %2</translation>
    </message>
    <message>
        <source>The database %1 could not be read: %2. It is kept as %3, and a copy of the backup took its place.</source>
        <translation>La base de données %1 n&apos;a pas pu être lue : %2. Elle est conservée sous le nom %3, et une copie de la sauvegarde a pris sa place.</translation>
    </message>
    <message>
        <source>The restored database %1 cannot be opened: %2</source>
        <translation>La base de données restaurée %1 ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <source>The chosen file %1 is damaged: its table %2 cannot be read to the end.</source>
        <translation>Le fichier choisi %1 est endommagé : sa table %2 ne peut pas être lue jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>The backup cannot be written into the database %1.</source>
        <translation>La sauvegarde ne peut pas être écrite dans la base %1.</translation>
    </message>
    <message>
        <source>To use %1 Instrument with this client, click &quot;Detect&quot; on the Instrument selection page.

Amplifer type in database is different than connected amplifier type.</source>
        <translation>Pour utiliser l&apos;appareil %1 avec ce client, cliquez sur « Détecter » dans la page Sélection des appareils.

Le type d&apos;amplificateur de la base diffère de celui de l&apos;appareil connecté.</translation>
    </message>
    <message>
        <source>Nonfatal Error: Wrong serial number style for this device.</source>
        <translation>Erreur non bloquante : format de numéro de série incorrect pour cet appareil.</translation>
    </message>
    <message>
        <source>Save patient</source>
        <translation>Enregistrer le client</translation>
    </message>
    <message>
        <source>Please select patient before saving audigram</source>
        <translation>Veuillez choisir un client avant d&apos;enregistrer l&apos;audiogramme</translation>
    </message>
    <message>
        <source>No program opened %1 (%2: %3). A web browser and the package xdg-utils are needed for links.</source>
        <translation>Aucun programme n&apos;a ouvert %1 (%2 : %3). Un navigateur web et le paquet xdg-utils sont nécessaires pour les liens.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>Qt Assistant could not show the help (%1): %2</source>
        <translation>Qt Assistant n&apos;a pas pu afficher l&apos;aide (%1) : %2</translation>
    </message>
    <message>
        <source>The file is the database in use.</source>
        <translation>Le fichier est la base de données en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Backup file does not exist</source>
        <translation>Le fichier de sauvegarde n&apos;existe pas</translation>
    </message>
    <message>
        <source>Backup file cannot be copied</source>
        <translation>Le fichier de sauvegarde ne peut pas être copié</translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>the name of a damaged database file kept aside</comment>
        <translation>endommagé</translation>
    </message>
</context>
<context>
    <name>QuillData</name>
    <message>
        <source>Program %1</source>
        <comment>which program (using a number in place of %1)</comment>
        <translation>Prog. %1</translation>
    </message>
    <message>
        <source>Program 5 (ATC)</source>
        <translation>Prog. 5 (BTA)</translation>
    </message>
</context>
<context>
    <name>RetrieveSimulateKD</name>
    <message>
        <source>Retrieve Serial Number</source>
        <translation>Récupérer le numéro de série</translation>
    </message>
    <message>
        <source>Enter Serial Number:</source>
        <translation>Saisir le numéro de série :</translation>
    </message>
    <message>
        <source>The Serial Number field is empty.

Please enter a serial number of the required format: &apos;##AA######&apos;.</source>
        <translation>Le champ du numéro de série est vide.

Veuillez saisir un numéro de série au format requis : &apos;##AA######&apos;.</translation>
    </message>
    <message>
        <source>Serial Number %1 is not valid.</source>
        <translation>Le numéro de série %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Please enter a valid serial number format.

Serial Number %1 doesn&apos;t match the required format of &quot;##AA######&quot;.  Capital letters are required for the &quot;A&quot; positions, and a number required for &quot;#&quot; positions.</source>
        <translation>Veuillez saisir un numéro de série au format valide.

Le numéro de série %1 ne correspond pas au format requis « ##AA###### ». Les positions « A » exigent des majuscules et les positions « # » des chiffres.</translation>
    </message>
    <message>
        <source>Please enter the correct serial number or simulate the correct model.

The first letter in serial number %1 indicates &quot;%2&quot; but you are simulating &quot;%3&quot;.</source>
        <translation>Veuillez saisir le bon numéro de série ou simuler le bon modèle.

La première lettre du numéro de série %1 indique « %2 », mais vous simulez « %3 ».</translation>
    </message>
    <message>
        <source>SN Validation Error!</source>
        <translation>Erreur de validation du numéro de série !</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the disk took only part of the file; it may be full</source>
        <translation>le disque n&apos;a pris qu&apos;une partie du fichier ; il est peut-être plein</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <source>Sending saved sessions to the cloud...</source>
        <translation>Envoi des séances enregistrées vers le cloud...</translation>
    </message>
    <message>
        <source>Retrieve data error</source>
        <translation>Erreur de récupération des données</translation>
    </message>
    <message>
        <source>Unable to retreive any session data.</source>
        <translation>Impossible de récupérer des données de séance.</translation>
    </message>
    <message>
        <source>Cloud save error</source>
        <translation>Erreur d&apos;enregistrement dans le cloud</translation>
    </message>
    <message>
        <source>The fitting could not be kept for a later upload to the cloud service.</source>
        <translation>L&apos;adaptation n&apos;a pas pu être conservée pour un envoi ultérieur vers le service cloud.</translation>
    </message>
    <message>
        <source>Parameter file read error</source>
        <translation>Erreur de lecture du fichier de paramètres</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Parameter file is not of the correct amp type</source>
        <translation>Le fichier de paramètres n&apos;a pas le bon type d&apos;amplificateur</translation>
    </message>
    <message>
        <source>Some instrument parameters not found in parameter file</source>
        <translation>Certains paramètres de l&apos;appareil sont absents du fichier de paramètres</translation>
    </message>
    <message>
        <source>Many instrument parameters not found in parameter file</source>
        <translation>De nombreux paramètres de l&apos;appareil sont absents du fichier de paramètres</translation>
    </message>
    <message>
        <source>Some issue in finding or opening the parameter file</source>
        <translation>Problème pour trouver ou ouvrir le fichier de paramètres</translation>
    </message>
    <message>
        <source>Unknown error with parameter file.</source>
        <translation>Erreur inconnue avec le fichier de paramètres.</translation>
    </message>
</context>
<context>
    <name>TrimmerControlMap</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>T3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Non affecté</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Trimmer Control Mapping</source>
        <translation>Affectation des trimmers</translation>
    </message>
</context>
<context>
    <name>TrimmerKnobs</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Non affecté</translation>
    </message>
</context>
<context>
    <name>Tuning</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Toutes les données sont synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Les données ne sont PAS synchronisées avec la base de données.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Toutes les données sont synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Les données ne sont PAS synchronisées avec l&apos;appareil.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>L&apos;appareil n&apos;est PAS connecté.</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Réactiver le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Couper le son de l&apos;appareil</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Read current fitting from this instrument (does NOT update serial number and model information)</source>
        <translation>Lire l&apos;adaptation actuelle de cet appareil (ne met PAS à jour le numéro de série ni le modèle)</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Write current fitting to instrument</source>
        <translation>Écrire l&apos;adaptation actuelle dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Selects active program</source>
        <translation>Sélectionne le programme actif</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo Most Recent Change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>0dB</source>
        <translation>0dB</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>UnLinked</source>
        <translation>Découplé</translation>
    </message>
    <message>
        <source>Link graphs to perform simultaneous changes to both sides</source>
        <translation>Coupler les graphiques pour modifier les deux côtés à la fois</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Couplé</translation>
    </message>
    <message>
        <source>Unlink graphs to perform separate changes to each side</source>
        <translation>Découpler les graphiques pour modifier chaque côté séparément</translation>
    </message>
    <message>
        <source>Trm</source>
        <translation>Trm</translation>
    </message>
    <message>
        <source>Trimmer Control Mapping

Allows you to select what function each trimmer controls.</source>
        <translation>Affectation des trimmers

Permet de choisir la fonction commandée par chaque trimmer.</translation>
    </message>
    <message>
        <source>Knb</source>
        <translation>Btn</translation>
    </message>
    <message>
        <source>Show or Hide Trimmer Indicators in KRT</source>
        <translation>Afficher ou masquer les indicateurs de trimmer dans KRT</translation>
    </message>
    <message>
        <source>Gain 2CC</source>
        <translation>Gain 2CC</translation>
    </message>
    <message>
        <source>Output 2CC</source>
        <translation>Sortie 2CC</translation>
    </message>
    <message>
        <source>I/O Level All</source>
        <translation>Niveau E/S tous</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
    <message>
        <source>Permanent Write</source>
        <translation>Écriture définitive</translation>
    </message>
    <message>
        <source>Unlinked</source>
        <translation>Découplé</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Écriture dans l&apos;appareil...</translation>
    </message>
    <message>
        <source>Reading from instrument...</source>
        <translation>Lecture de l&apos;appareil...</translation>
    </message>
</context>
<context>
    <name>TuningGraph</name>
    <message>
        <source>Freq. [Hz]</source>
        <translation>Fréq. [Hz]</translation>
    </message>
    <message>
        <source>Input Level (dB SPL)</source>
        <translation>Niveau d&apos;entrée (dB SPL)</translation>
    </message>
    <message>
        <source>Gain [dB]</source>
        <translation>Gain [dB]</translation>
    </message>
    <message>
        <source>Output Level (dB SPL)</source>
        <translation>Niveau de sortie (dB SPL)</translation>
    </message>
    <message>
        <source>No target: the audiogram has no air-conduction threshold for this ear.</source>
        <translation>Aucune cible : l&apos;audiogramme n&apos;a pas de seuil en conduction aérienne pour cette oreille.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Left: </source>
        <translation>Gauche : </translation>
    </message>
    <message>
        <source>Right: </source>
        <translation>Droite : </translation>
    </message>
    <message>
        <source>change</source>
        <translation>modification</translation>
    </message>
    <message>
        <source>increase</source>
        <translation>augmentation</translation>
    </message>
    <message>
        <source>decrease</source>
        <translation>diminution</translation>
    </message>
    <message>
        <source> to </source>
        <translation> à </translation>
    </message>
    <message>
        <source>Tube Type</source>
        <translation>Type de tube</translation>
    </message>
    <message>
        <source>Tip Type</source>
        <translation>Type de dôme</translation>
    </message>
</context>
<context>
    <name>UndoStackDisplay</name>
    <message>
        <source>Undo Stack Display</source>
        <translation>Affichage de la pile d&apos;annulation</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Modification</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Undo Stack</source>
        <translation>Pile d&apos;annulation</translation>
    </message>
    <message>
        <source>Redo Stack</source>
        <translation>Pile de rétablissement</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Settings not saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: %2.

The file keeps the settings saved before; the changes made now are not kept.</source>
        <translation>Les paramètres ne peuvent pas être enregistrés dans %1 : %2.

Le fichier garde les paramètres enregistrés auparavant ; les modifications faites maintenant ne sont pas conservées.</translation>
    </message>
</context>
<context>
    <name>VCPositionIndicator</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>The current VC Range</source>
        <translation>La plage actuelle du CV</translation>
    </message>
    <message>
        <source>Current VC Position</source>
        <translation>Position actuelle du CV</translation>
    </message>
    <message>
        <source>This is the Use Gain - where the HA is being fit to.</source>
        <translation>C&apos;est le gain d&apos;utilisation, celui sur lequel l&apos;appareil est adapté.</translation>
    </message>
    <message>
        <source>[dB]</source>
        <translation>[dB]</translation>
    </message>
    <message>
        <source>VC is disabled.</source>
        <translation>Le CV est désactivé.</translation>
    </message>
    <message>
        <source>Requested Reserve Gain Position</source>
        <translation>Position demandée de réserve de gain</translation>
    </message>
    <message>
        <source>Ziderazi will put the fitting at this position on the VC.</source>
        <translation>Ziderazi placera l&apos;adaptation à cette position du CV.</translation>
    </message>
    <message>
        <source>Last Read VC Position</source>
        <translation>Dernière position du CV lue</translation>
    </message>
    <message>
        <source>Total VC Range</source>
        <translation>Plage totale du CV</translation>
    </message>
    <message>
        <source>VC Position: above maximum</source>
        <translation>Position du CV : au-dessus du maximum</translation>
    </message>
    <message>
        <source>VC Position: below expected minimum</source>
        <translation>Position du CV : sous le minimum attendu</translation>
    </message>
</context>
<context>
    <name>VolumeControlSettings</name>
    <message>
        <source>Average VC Position per wearing is %1</source>
        <translation>La position moyenne du CV par port est %1</translation>
    </message>
</context>
<context>
    <name>freqTable</name>
    <message>
        <source>freqTable</source>
        <translation>Table des fréquences</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Other Params</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Config Params</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>MPO (dB)</source>
        <translation>MPO (dB)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Gain (dB)</translation>
    </message>
    <message>
        <source>Comp Ratio</source>
        <translation>Taux compr.</translation>
    </message>
    <message>
        <source>TK (dB)</source>
        <translation>TK (dB)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Channel 1: Low CR Ratio</source>
        <translation>Canal 1 : taux de compr. grave</translation>
    </message>
    <message>
        <source>Channel 2: High CR Ratio</source>
        <translation>Canal 2 : taux de compr. aigu</translation>
    </message>
    <message>
        <source>Channel 1: Low Cut Threshold</source>
        <translation>Canal 1 : seuil grave</translation>
    </message>
    <message>
        <source>Channel 2: High Cut Threshold</source>
        <translation>Canal 2 : seuil aigu</translation>
    </message>
    <message>
        <source>All Channels MPO Level</source>
        <translation>Tous les canaux niveau MPO</translation>
    </message>
    <message>
        <source>All Channels Gain</source>
        <translation>Tous les canaux gain</translation>
    </message>
    <message>
        <source>All Channels CR Ratio</source>
        <translation>Tous les canaux taux de compr.</translation>
    </message>
    <message>
        <source>All Channels Threshold</source>
        <translation>Tous les canaux seuil</translation>
    </message>
    <message>
        <source>Channel %1: MPO Level</source>
        <translation>Canal %1 : niveau MPO</translation>
    </message>
    <message>
        <source>Channel %1: Gain</source>
        <translation>Canal %1 : gain</translation>
    </message>
    <message>
        <source>Channel %1: CR Ratio</source>
        <translation>Canal %1 : taux de compr.</translation>
    </message>
    <message>
        <source>Channel %1: Threshold</source>
        <translation>Canal %1 : seuil</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: MPO Level</source>
        <translation>Canaux %1 et %2 : niveau MPO</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: Gain</source>
        <translation>Canaux %1 et %2 : gain</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: CR Ratio</source>
        <translation>Canaux %1 et %2 : taux de compr.</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: Threshold</source>
        <translation>Canaux %1 et %2 : seuil</translation>
    </message>
    <message>
        <source>Channels 1: Gain</source>
        <translation>Canal 1 : gain</translation>
    </message>
    <message>
        <source>Channels 2: Gain</source>
        <translation>Canal 2 : gain</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>Program Parameter Value</comment>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>loadaudiogram</name>
    <message>
        <source>Select audiogram session</source>
        <translation>Choisir une séance d&apos;audiogramme</translation>
    </message>
    <message>
        <source>Select audiogram session to load:</source>
        <translation>Séance d&apos;audiogramme à charger :</translation>
    </message>
    <message>
        <source>Choose date:</source>
        <translation>Date :</translation>
    </message>
</context>
<context>
    <name>patientPersonalInfo</name>
    <message>
        <source>Client Page</source>
        <translation>Page client</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Recherche :</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Record #</source>
        <translation>N° de fiche</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>Région/Province</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Zip/Postal Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>New Patient Entry</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save/Update record</source>
        <translation>Enregistrer/mettre à jour la fiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete selected record</source>
        <translation>Supprimer la fiche sélectionnée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Patient_Number</source>
        <translation>Numéro client</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Numéro de portable</translation>
    </message>
    <message>
        <source>Patient Page</source>
        <comment>Patient&apos;s Personal Information Page</comment>
        <translation>page Client</translation>
    </message>
    <message>
        <source>Patient has changed</source>
        <translation>Le client a été modifié</translation>
    </message>
    <message>
        <source>Do you want to save the changes to patient?</source>
        <translation>Voulez-vous enregistrer les modifications du client ?</translation>
    </message>
    <message>
        <source>Retrieving instrument data from database...</source>
        <translation>Récupération des données de l&apos;appareil dans la base...</translation>
    </message>
    <message>
        <source>You must enter the required fields: First Name, Last Name, and Patient ID.</source>
        <translation>Vous devez remplir les champs obligatoires : prénom, nom et ID client.</translation>
    </message>
    <message>
        <source>You must enter the required fields: First Name and Last Name.</source>
        <translation>Vous devez remplir les champs obligatoires : prénom et nom.</translation>
    </message>
    <message>
        <source>Enter Patient Data</source>
        <translation>Saisir les données du client</translation>
    </message>
    <message>
        <source>Patient ID Number Exists</source>
        <translation>ID client déjà existant</translation>
    </message>
    <message>
        <source>Another patient record with the same Patient ID Number exists. There can&apos;t be two records with the same Patient ID.</source>
        <translation>Une autre fiche client porte déjà le même ID. Deux fiches ne peuvent pas avoir le même ID client.</translation>
    </message>
    <message>
        <source>Patient Name Exists</source>
        <translation>Nom de client déjà existant</translation>
    </message>
    <message>
        <source>Another patient record with the same first and last name exists. There can&apos;t be two records with the same name.</source>
        <translation>Une autre fiche client porte déjà les mêmes prénom et nom. Deux fiches ne peuvent pas avoir le même nom.</translation>
    </message>
    <message>
        <source>Another patient record with the same Patient ID Number exists. Use a different Patient ID or use the search option to find the other patient record and update it.</source>
        <translation>Une autre fiche client porte déjà le même ID. Utilisez un autre ID client ou retrouvez l&apos;autre fiche avec la recherche pour la mettre à jour.</translation>
    </message>
    <message>
        <source>This first and last name already exists in another patient record (may be a different person). Do you want to create this new patient record anyhow?</source>
        <translation>Ces prénom et nom existent déjà dans une autre fiche client (peut-être une autre personne). Voulez-vous quand même créer cette nouvelle fiche ?</translation>
    </message>
    <message>
        <source>Patient record not saved</source>
        <translation>Fiche client non enregistrée</translation>
    </message>
    <message>
        <source>The patient record could not be stored in the database.</source>
        <translation>La fiche client n&apos;a pas pu être enregistrée dans la base.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete patient %1 %2 ?</source>
        <translation>Voulez-vous vraiment supprimer le client %1 %2 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete patient %1 %2 (%3)?</source>
        <translation>Voulez-vous vraiment supprimer le client %1 %2 (%3) ?</translation>
    </message>
    <message>
        <source>Permanently Delete Patient?</source>
        <translation>Supprimer définitivement le client ?</translation>
    </message>
    <message>
        <source>Patient record not deleted</source>
        <translation>Fiche client non supprimée</translation>
    </message>
    <message>
        <source>The patient record could not be deleted from the database.</source>
        <translation>La fiche client n&apos;a pas pu être supprimée de la base.</translation>
    </message>
    <message>
        <source>%1: %2 characters, the first %3 kept</source>
        <translation>%1 : %2 caractères, les %3 premiers sont conservés</translation>
    </message>
    <message>
        <source>Shorten Patient Data?</source>
        <translation>Raccourcir les données du client ?</translation>
    </message>
    <message>
        <source>These fields are longer than the form keeps, and saving shortens them:

%1

Do you want to save them shortened?</source>
        <translation>Ces champs sont plus longs que ce que le formulaire conserve, et l&apos;enregistrement les raccourcit :

%1

Voulez-vous les enregistrer raccourcis ?</translation>
    </message>
    <message>
        <source>The client records cannot be shown: the database cannot be read.</source>
        <translation>Les fiches clients ne peuvent pas être affichées : la base de données ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>velion16datalog</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Battery Life Overview</source>
        <translation>Aperçu de l&apos;autonomie des piles</translation>
    </message>
    <message>
        <source>Total Hours:</source>
        <translation>Total des heures :</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>Average Hours:</source>
        <translation>Heures moyennes :</translation>
    </message>
    <message>
        <source>56</source>
        <translation>56</translation>
    </message>
    <message>
        <source>Battery Changes:</source>
        <translation>Changements de pile :</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Usage Histogram</source>
        <translation>Histogramme d&apos;utilisation</translation>
    </message>
    <message>
        <source>Number of Sessions</source>
        <translation>Nombre de sessions</translation>
    </message>
    <message>
        <source>Wear Time (Hours on between start up and shut down)</source>
        <translation>Durée de port (heures entre mise en marche et arrêt)</translation>
    </message>
    <message>
        <source>Loudness of User Environment</source>
        <translation>Intensité sonore de l&apos;environnement du porteur</translation>
    </message>
    <message>
        <source>Percent of Time</source>
        <translation>Pourcentage du temps</translation>
    </message>
    <message>
        <source>Relative dB SPL</source>
        <translation>dB SPL relatifs</translation>
    </message>
    <message>
        <source>Average VC Setting in each Program</source>
        <translation>Réglage moyen du CV par programme</translation>
    </message>
    <message>
        <source>VC position dB</source>
        <translation>Position du CV dB</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problème de sélection des appareils</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>En sélection binaurale, les deux côtés (D/G) doivent être soit simulés, soit connectés, mais pas mélangés.</translation>
    </message>
    <message>
        <source>Retrieving data log...</source>
        <translation>Récupération du journal...</translation>
    </message>
    <message>
        <source>Datalogging: Are you sure?</source>
        <translation>Journal des données : êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>All previous Datalogging info will be lost.

Are you sure you want to continue?</source>
        <translation>Toutes les données précédentes du journal seront perdues.

Voulez-vous vraiment continuer ?</translation>
    </message>
</context>
<context>
    <name>RefusedSwitch</name>
    <message>
        <source>Muting the instrument failed</source>
        <translation>La mise en sourdine de l&apos;aide auditive a échoué</translation>
    </message>
    <message>
        <source>The left instrument was not muted: it still plays.</source>
        <translation>L&apos;aide auditive gauche n&apos;a pas été mise en sourdine : elle joue toujours.</translation>
    </message>
    <message>
        <source>The right instrument was not muted: it still plays.</source>
        <translation>L&apos;aide auditive droite n&apos;a pas été mise en sourdine : elle joue toujours.</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then mute again.</source>
        <translation>Vérifiez l&apos;aide auditive et le programmateur, puis mettez à nouveau en sourdine.</translation>
    </message>
    <message>
        <source>Unmuting the instrument failed</source>
        <translation>La réactivation du son de l&apos;aide auditive a échoué</translation>
    </message>
    <message>
        <source>The left instrument was not unmuted: it stays muted.</source>
        <translation>Le son de l&apos;aide auditive gauche n&apos;a pas été réactivé : elle reste en sourdine.</translation>
    </message>
    <message>
        <source>The right instrument was not unmuted: it stays muted.</source>
        <translation>Le son de l&apos;aide auditive droite n&apos;a pas été réactivé : elle reste en sourdine.</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then unmute again.</source>
        <translation>Vérifiez l&apos;aide auditive et le programmateur, puis réactivez à nouveau le son.</translation>
    </message>
    <message>
        <source>Switching the program failed</source>
        <translation>Le changement de programme a échoué</translation>
    </message>
    <message>
        <source>The left instrument did not switch programs: it keeps program %1.</source>
        <translation>L&apos;aide auditive gauche n&apos;a pas changé de programme : elle garde le programme %1.</translation>
    </message>
    <message>
        <source>The right instrument did not switch programs: it keeps program %1.</source>
        <translation>L&apos;aide auditive droite n&apos;a pas changé de programme : elle garde le programme %1.</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then choose the program again.</source>
        <translation>Vérifiez l&apos;aide auditive et le programmateur, puis choisissez à nouveau le programme.</translation>
    </message>
</context>
</TS>
