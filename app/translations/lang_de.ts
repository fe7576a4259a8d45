<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Adjustment</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Alle Daten sind mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Die Daten sind NICHT mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Hörgerät verbunden</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Alle Daten sind mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>HG</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Die Daten sind NICHT mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>Hörgerät ist NICHT verbunden.</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Stummschaltung des Hörgeräts aufheben</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Hörgerät stummschalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Selects active program</source>
        <translation>Wählt das aktive Programm</translation>
    </message>
    <message>
        <source>Legend: </source>
        <translation>Legende: </translation>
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
        <translation>Alle Änderungen in das Hörgerät schreiben </translation>
    </message>
    <message>
        <source>Write to Device</source>
        <translation>In Gerät schreiben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Observation</source>
        <translation>Beobachtung</translation>
    </message>
    <message>
        <source>Undo the most recent change </source>
        <translation>Letzte Änderung rückgängig machen </translation>
    </message>
    <message>
        <source>Apply Suggested Change to Just This Side</source>
        <translation>Vorgeschlagene Änderung nur auf dieser Seite anwenden</translation>
    </message>
    <message>
        <source>Apply Suggested Change to Both Sides</source>
        <translation>Vorgeschlagene Änderung auf beiden Seiten anwenden</translation>
    </message>
    <message>
        <source>Suggested Change</source>
        <translation>Vorgeschlagene Änderung</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Schreibe in das Hörgerät...</translation>
    </message>
</context>
<context>
    <name>AmpParameter</name>
    <message>
        <source>Single Time Constants: Fast Release</source>
        <translation>Einfache ZK: schnelle Rückregelung</translation>
    </message>
    <message>
        <source>Single Time Constants: Moderate Release</source>
        <translation>Einfache ZK: mittlere Rückregelung</translation>
    </message>
    <message>
        <source>Single Time Constants: Slow Release</source>
        <translation>Einfache ZK: langsame Rückregelung</translation>
    </message>
    <message>
        <source>Dual Time Constants: Fast Release</source>
        <translation>Duale ZK: schnelle Rückregelung</translation>
    </message>
    <message>
        <source>Dual Time Constants: Moderate Release</source>
        <translation>Duale ZK: mittlere Rückregelung</translation>
    </message>
    <message>
        <source>Dual Time Constants: Slow Release</source>
        <translation>Duale ZK: langsame Rückregelung</translation>
    </message>
    <message>
        <source>Tri-mode: Shallow Reach</source>
        <translation>Tri-Modus: geringe Reichweite</translation>
    </message>
    <message>
        <source>*** Tri-mode: Moderate Reach (increase lower volume sounds)</source>
        <translation>*** Tri-Modus: mittlere Reichweite (leisere Klänge anheben)</translation>
    </message>
    <message>
        <source>Tri-mode: Deep Reach (increase lowest volume sounds)</source>
        <translation>Tri-Modus: große Reichweite (leiseste Klänge anheben)</translation>
    </message>
    <message>
        <source>AutoFit</source>
        <translation>Autoanpassung</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Wenig Störgeräusch</translation>
    </message>
    <message>
        <source>Moderate Noise</source>
        <translation>Mäßiges Störgeräusch</translation>
    </message>
    <message>
        <source>High Noise</source>
        <translation>Starkes Störgeräusch</translation>
    </message>
    <message>
        <source>Car Noise</source>
        <translation>Im Auto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>1 Program</source>
        <translation>1 Programm</translation>
    </message>
    <message>
        <source>2 Programs</source>
        <translation>2 Programme</translation>
    </message>
    <message>
        <source>3 Programs</source>
        <translation>3 Programme</translation>
    </message>
    <message>
        <source>4 Programs</source>
        <translation>4 Programme</translation>
    </message>
    <message>
        <source>5 Programs</source>
        <translation>5 Programme</translation>
    </message>
    <message>
        <source>Maximum (50 dB)</source>
        <translation>Maximal (50 dB)</translation>
    </message>
    <message>
        <source>Wide (40 dB)</source>
        <translation>Weit (40 dB)</translation>
    </message>
    <message>
        <source>Medium (30 dB)</source>
        <translation>Mittel (30 dB)</translation>
    </message>
    <message>
        <source>Moderate (20 dB)</source>
        <translation>Mäßig (20 dB)</translation>
    </message>
    <message>
        <source>Minimum (10 dB)</source>
        <translation>Minimal (10 dB)</translation>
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
        <translation>Programm 1</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programm 2</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programm 3</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programm 4</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Programm 5</translation>
    </message>
    <message>
        <source>switching output</source>
        <translation>Schaltausgang</translation>
    </message>
    <message>
        <source>aux output</source>
        <translation>Hilfsausgang</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Preamp 0</source>
        <translation>Vorverstärker 0</translation>
    </message>
    <message>
        <source>Preamp 1</source>
        <translation>Vorverstärker 1</translation>
    </message>
    <message>
        <source>DAI</source>
        <translation>DAI</translation>
    </message>
    <message>
        <source>Front Mic</source>
        <translation>Mikrofon vorne</translation>
    </message>
    <message>
        <source>Telecoil</source>
        <translation>T-Spule</translation>
    </message>
    <message>
        <source>Rear Mic</source>
        <translation>Mikrofon hinten</translation>
    </message>
    <message>
        <source>Front Mic + Telecoil</source>
        <translation>Mikrofon vorne + T-Spule</translation>
    </message>
    <message>
        <source>Rear Mic + DAI</source>
        <translation>Mikrofon hinten + DAI</translation>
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
        <translation>Max. unverzerrter Ausgang (MUO)</translation>
    </message>
    <message>
        <source>Off </source>
        <translation>Aus </translation>
    </message>
    <message>
        <source>Low (7 dB)</source>
        <translation>Niedrig (7 dB)</translation>
    </message>
    <message>
        <source>Medium (10 dB)</source>
        <translation>Mittel (10 dB)</translation>
    </message>
    <message>
        <source>High (13 dB)</source>
        <translation>Hoch (13 dB)</translation>
    </message>
    <message>
        <source>switching output on, aux output off</source>
        <translation>Schaltausgang ein, Hilfsausgang aus</translation>
    </message>
    <message>
        <source>switching output off, aux output on</source>
        <translation>Schaltausgang aus, Hilfsausgang ein</translation>
    </message>
    <message>
        <source>Momentary</source>
        <translation>Tastend</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Rastend</translation>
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
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Full Volume</source>
        <translation>Volle Lautstärke</translation>
    </message>
    <message>
        <source>3/4 Volume</source>
        <translation>3/4 Lautstärke</translation>
    </message>
    <message>
        <source>Half Volume</source>
        <translation>Halbe Lautstärke</translation>
    </message>
    <message>
        <source>1/4 Volume</source>
        <translation>1/4 Lautstärke</translation>
    </message>
    <message>
        <source>Minimum Volume</source>
        <translation>Minimale Lautstärke</translation>
    </message>
    <message>
        <source>Mute (-60 dB)</source>
        <translation>Stumm (-60 dB)</translation>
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
        <translation>Keine</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Voice Prompts</source>
        <translation>Sprachansagen</translation>
    </message>
    <message>
        <source>Analog VC</source>
        <translation>Analoger LS-Regler</translation>
    </message>
    <message>
        <source>Digital VC</source>
        <translation>Digitaler LS-Regler</translation>
    </message>
    <message>
        <source>Rocker VC</source>
        <translation>Wippschalter-LS</translation>
    </message>
    <message>
        <source>Single PB VC</source>
        <translation>Ein-Taster-LS</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Minimum Delay</source>
        <translation>Min. Verzögerung</translation>
    </message>
    <message>
        <source>Fixed Cardioid</source>
        <translation>Feste Niere</translation>
    </message>
    <message>
        <source>Fixed SuperCardioid</source>
        <translation>Feste Superniere</translation>
    </message>
    <message>
        <source>Fixed HyperCardioid</source>
        <translation>Feste Hyperniere</translation>
    </message>
    <message>
        <source>Adaptive Cardioid</source>
        <translation>Adaptive Niere</translation>
    </message>
    <message>
        <source>Adaptive SuperCardioid</source>
        <translation>Adaptive Superniere</translation>
    </message>
    <message>
        <source>Adaptive HyperCardioid</source>
        <translation>Adaptive Hyperniere</translation>
    </message>
    <message>
        <source>Noise Generator</source>
        <translation>Rauschgenerator</translation>
    </message>
    <message>
        <source>Front Mic + DAI</source>
        <translation>Mikrofon vorne + DAI</translation>
    </message>
    <message>
        <source>Front Mic + Noise Generator</source>
        <translation>Mikrofon vorne + Rauschgenerator</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Cardioid</source>
        <translation>Niere</translation>
    </message>
    <message>
        <source>SuperCardioid</source>
        <translation>Superniere</translation>
    </message>
    <message>
        <source>HyperCardioid</source>
        <translation>Hyperniere</translation>
    </message>
    <message>
        <source>Adaptive Dir (Cardioid)</source>
        <translation>Adaptiv direktional (Niere)</translation>
    </message>
    <message>
        <source>Adaptive Dir (SuperCardioid)</source>
        <translation>Adaptiv direktional (Superniere)</translation>
    </message>
    <message>
        <source>Adaptive Dir(Hyper Cardioid)</source>
        <translation>Adaptiv direktional (Hyperniere)</translation>
    </message>
    <message>
        <source>LPF Fixed (Cardioid)</source>
        <translation>Tiefpass fest (Niere)</translation>
    </message>
    <message>
        <source>LPF Fixed (Super Cardioid)</source>
        <translation>Tiefpass fest (Superniere)</translation>
    </message>
    <message>
        <source>LPF Fixed (Hyper Cardioid)</source>
        <translation>Tiefpass fest (Hyperniere)</translation>
    </message>
    <message>
        <source>Rear Mic + Telecoil</source>
        <translation>Mikrofon hinten + T-Spule</translation>
    </message>
    <message>
        <source>MUO</source>
        <translation>MUO</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>No limiting</source>
        <translation>Keine Begrenzung</translation>
    </message>
    <message>
        <source>momentary</source>
        <translation>tastend</translation>
    </message>
    <message>
        <source>static</source>
        <translation>rastend</translation>
    </message>
    <message>
        <source>8000 (Off)</source>
        <translation>8000 (Aus)</translation>
    </message>
    <message>
        <source>Hyper Cardioid</source>
        <translation>Hyperniere</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>No VC</source>
        <translation>Kein LS-Regler</translation>
    </message>
    <message>
        <source>Linear VC</source>
        <translation>Linearer LS-Regler</translation>
    </message>
    <message>
        <source>2 Channel</source>
        <translation>2 Kanäle</translation>
    </message>
    <message>
        <source>4 Channel</source>
        <translation>4 Kanäle</translation>
    </message>
    <message>
        <source>Input Mux</source>
        <translation>Eingangswahl</translation>
    </message>
    <message>
        <source>Preamp Gain</source>
        <translation>Vorverstärkung</translation>
    </message>
    <message>
        <source>CA Ratio</source>
        <translation>CA-Verhältnis</translation>
    </message>
    <message>
        <source>CB Ratio</source>
        <translation>CB-Verhältnis</translation>
    </message>
    <message>
        <source>CC Ratio</source>
        <translation>CC-Verhältnis</translation>
    </message>
    <message>
        <source>CD Ratio</source>
        <translation>CD-Verhältnis</translation>
    </message>
    <message>
        <source>CA Threshold</source>
        <translation>CA-Schwelle</translation>
    </message>
    <message>
        <source>CB Threshold</source>
        <translation>CB-Schwelle</translation>
    </message>
    <message>
        <source>CC Threshold</source>
        <translation>CC-Schwelle</translation>
    </message>
    <message>
        <source>CD Threshold</source>
        <translation>CD-Schwelle</translation>
    </message>
    <message>
        <source>Comression Mode</source>
        <translation>Kompressionsmodus</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Störgeräuschunterdrückung</translation>
    </message>
    <message>
        <source>Band EQ 1 Gain</source>
        <translation>Verstärkung EQ-Band 1</translation>
    </message>
    <message>
        <source>Band EQ 2 Gain</source>
        <translation>Verstärkung EQ-Band 2</translation>
    </message>
    <message>
        <source>Band EQ 3 Gain</source>
        <translation>Verstärkung EQ-Band 3</translation>
    </message>
    <message>
        <source>Band EQ 4 Gain</source>
        <translation>Verstärkung EQ-Band 4</translation>
    </message>
    <message>
        <source>Band EQ 5 Gain</source>
        <translation>Verstärkung EQ-Band 5</translation>
    </message>
    <message>
        <source>Band EQ 6 Gain</source>
        <translation>Verstärkung EQ-Band 6</translation>
    </message>
    <message>
        <source>Band EQ 7 Gain</source>
        <translation>Verstärkung EQ-Band 7</translation>
    </message>
    <message>
        <source>Band EQ 8 Gain</source>
        <translation>Verstärkung EQ-Band 8</translation>
    </message>
    <message>
        <source>Band EQ 9 Gain</source>
        <translation>Verstärkung EQ-Band 9</translation>
    </message>
    <message>
        <source>Band EQ 10 Gain</source>
        <translation>Verstärkung EQ-Band 10</translation>
    </message>
    <message>
        <source>Band EQ 11 Gain</source>
        <translation>Verstärkung EQ-Band 11</translation>
    </message>
    <message>
        <source>Band EQ 12 Gain</source>
        <translation>Verstärkung EQ-Band 12</translation>
    </message>
    <message>
        <source>Matrix Gain</source>
        <translation>Matrixverstärkung</translation>
    </message>
    <message>
        <source>MPO Level</source>
        <translation>MPO-Pegel</translation>
    </message>
    <message>
        <source>FBC Enable</source>
        <translation>FBC aktivieren</translation>
    </message>
    <message>
        <source>MPO 1 Level</source>
        <translation>MPO-Pegel 1</translation>
    </message>
    <message>
        <source>MPO 2 Level</source>
        <translation>MPO-Pegel 2</translation>
    </message>
    <message>
        <source>MPO 3 Level</source>
        <translation>MPO-Pegel 3</translation>
    </message>
    <message>
        <source>MPO 4 Level</source>
        <translation>MPO-Pegel 4</translation>
    </message>
    <message>
        <source>MPO 5 Level</source>
        <translation>MPO-Pegel 5</translation>
    </message>
    <message>
        <source>MPO 6 Level</source>
        <translation>MPO-Pegel 6</translation>
    </message>
    <message>
        <source>MPO 7 Level</source>
        <translation>MPO-Pegel 7</translation>
    </message>
    <message>
        <source>Preamplifier</source>
        <translation>Vorverstärker</translation>
    </message>
    <message>
        <source>Number of Programs</source>
        <translation>Anzahl der Programme</translation>
    </message>
    <message>
        <source>Program Switch Mode</source>
        <translation>Programmwechselmodus</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Lautstärkeregler</translation>
    </message>
    <message>
        <source>VC Range</source>
        <translation>LS-Bereich</translation>
    </message>
    <message>
        <source>Dir Spacing</source>
        <translation>Mikrofonabstand</translation>
    </message>
    <message>
        <source>VC Startup</source>
        <translation>LS-Startposition</translation>
    </message>
    <message>
        <source>Power On Delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>Power On Level</source>
        <translation>Einschaltpegel</translation>
    </message>
    <message>
        <source>Out Mode</source>
        <translation>Ausgangsmodus</translation>
    </message>
    <message>
        <source>Switch Tone</source>
        <translation>Umschaltton</translation>
    </message>
    <message>
        <source>Low Battery Warning</source>
        <translation>Batteriewarnung</translation>
    </message>
    <message>
        <source>Tone Frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>Tone Level</source>
        <translation>Tonpegel</translation>
    </message>
    <message>
        <source>Auto Tcoil</source>
        <translation>Auto-T-Spule</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Environmental Adjustment</source>
        <translation>Umgebungsanpassung</translation>
    </message>
    <message>
        <source>Preamp Gain 0</source>
        <translation>Vorverstärkung 0</translation>
    </message>
    <message>
        <source>Preamp Gain 1</source>
        <translation>Vorverstärkung 1</translation>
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
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Low Cut</source>
        <translation>Tiefenabsenkung</translation>
    </message>
    <message>
        <source>High Cut</source>
        <translation>Höhenabsenkung</translation>
    </message>
    <message>
        <source>MPO_Level</source>
        <translation>MPO-Pegel</translation>
    </message>
    <message>
        <source>Feedback Notch Filter</source>
        <translation>Rückkopplungs-Kerbfilter</translation>
    </message>
    <message>
        <source>Mic Cal</source>
        <translation>Mikrofonkalibrierung</translation>
    </message>
    <message>
        <source>Cal Input</source>
        <translation>Kalibriereingang</translation>
    </message>
    <message>
        <source>Mic Expansion</source>
        <translation>Mikrofonexpansion</translation>
    </message>
    <message>
        <source>Coil PGM</source>
        <translation>T-Spulen-Programm</translation>
    </message>
    <message>
        <source>Directional Spacing</source>
        <translation>Mikrofonabstand</translation>
    </message>
    <message>
        <source>Low Batteries Warning</source>
        <translation>Batteriewarnung</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Compression Mode (All Programs)</source>
        <translation>Kompressionsmodus (alle Programme)</translation>
    </message>
    <message>
        <source>TK Trimmer Map</source>
        <translation>TK-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>HC Trimmer Map</source>
        <translation>HC-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>LC Trimmer Map</source>
        <translation>LC-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>MPO Trimmer Map</source>
        <translation>MPO-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>FBN Trimmer Map</source>
        <translation>FBN-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>T1 Direction</source>
        <translation>T1-Drehrichtung</translation>
    </message>
    <message>
        <source>T2 Direction</source>
        <translation>T2-Drehrichtung</translation>
    </message>
    <message>
        <source>T3 Direction</source>
        <translation>T3-Drehrichtung</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Compression Ratio A</source>
        <translation>Kompressionsverhältnis A</translation>
    </message>
    <message>
        <source>Compression Ratio B</source>
        <translation>Kompressionsverhältnis B</translation>
    </message>
    <message>
        <source>Compression Ratio C</source>
        <translation>Kompressionsverhältnis C</translation>
    </message>
    <message>
        <source>Compression Ratio D</source>
        <translation>Kompressionsverhältnis D</translation>
    </message>
    <message>
        <source>Compression Threshold</source>
        <translation>Kompressionsschwelle</translation>
    </message>
    <message>
        <source>High Pass Filter</source>
        <translation>Hochpassfilter</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Tiefpassfilter</translation>
    </message>
    <message>
        <source>Band EQ1 Gain</source>
        <translation>Verstärkung EQ-Band 1</translation>
    </message>
    <message>
        <source>Band EQ2 Gain</source>
        <translation>Verstärkung EQ-Band 2</translation>
    </message>
    <message>
        <source>Band EQ3 Gain</source>
        <translation>Verstärkung EQ-Band 3</translation>
    </message>
    <message>
        <source>Band EQ4 Gain</source>
        <translation>Verstärkung EQ-Band 4</translation>
    </message>
    <message>
        <source>Band EQ5 Gain</source>
        <translation>Verstärkung EQ-Band 5</translation>
    </message>
    <message>
        <source>Band EQ6 Gain</source>
        <translation>Verstärkung EQ-Band 6</translation>
    </message>
    <message>
        <source>Band EQ7 Gain</source>
        <translation>Verstärkung EQ-Band 7</translation>
    </message>
    <message>
        <source>Band EQ8 Gain</source>
        <translation>Verstärkung EQ-Band 8</translation>
    </message>
    <message>
        <source>Band EQ9 Gain</source>
        <translation>Verstärkung EQ-Band 9</translation>
    </message>
    <message>
        <source>Band EQ10 Gain</source>
        <translation>Verstärkung EQ-Band 10</translation>
    </message>
    <message>
        <source>Band EQ11 Gain</source>
        <translation>Verstärkung EQ-Band 11</translation>
    </message>
    <message>
        <source>Band EQ12 Gain</source>
        <translation>Verstärkung EQ-Band 12</translation>
    </message>
    <message>
        <source>Feedback Management</source>
        <translation>Rückkopplungsmanagement</translation>
    </message>
    <message>
        <source>Number of programs</source>
        <translation>Anzahl der Programme</translation>
    </message>
    <message>
        <source>VC Mode</source>
        <translation>LS-Modus</translation>
    </message>
    <message>
        <source>Channel configuration</source>
        <translation>Kanalkonfiguration</translation>
    </message>
    <message>
        <source>FDM - Cardioid</source>
        <translation>FDM – Niere</translation>
    </message>
    <message>
        <source>FDM - SuperCardioid</source>
        <translation>FDM – Superniere</translation>
    </message>
    <message>
        <source>FDM - HyperCardioid</source>
        <translation>FDM – Hyperniere</translation>
    </message>
    <message>
        <source>ADM - Cardioid</source>
        <translation>ADM – Niere</translation>
    </message>
    <message>
        <source>ADM - SuperCardioid</source>
        <translation>ADM – Superniere</translation>
    </message>
    <message>
        <source>ADM - HyperCardioid</source>
        <translation>ADM – Hyperniere</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Eingang 2</translation>
    </message>
    <message>
        <source>Highest (17 dB)</source>
        <translation>Sehr hoch (17 dB)</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Rocker</source>
        <translation>Wippschalter</translation>
    </message>
    <message>
        <source>Analog On</source>
        <translation>Analog ein</translation>
    </message>
    <message>
        <source>Digital On</source>
        <translation>Digital ein</translation>
    </message>
    <message>
        <source>Mid </source>
        <translation>Mittel </translation>
    </message>
    <message>
        <source>High </source>
        <translation>Hoch </translation>
    </message>
    <message>
        <source>Highest </source>
        <translation>Sehr hoch </translation>
    </message>
    <message>
        <source>Single Tap</source>
        <translation>Einfaches Antippen</translation>
    </message>
    <message>
        <source>Cover and Tap</source>
        <translation>Abdecken und Antippen</translation>
    </message>
    <message>
        <source>Double Tap</source>
        <translation>Doppeltes Antippen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Program switch tones off</source>
        <translation>Programmwechseltöne aus</translation>
    </message>
    <message>
        <source>Program switch tones on</source>
        <translation>Programmwechseltöne ein</translation>
    </message>
    <message>
        <source>C1 Ratio</source>
        <translation>Verhältnis K1</translation>
    </message>
    <message>
        <source>C2 Ratio</source>
        <translation>Verhältnis K2</translation>
    </message>
    <message>
        <source>C3 Ratio</source>
        <translation>Verhältnis K3</translation>
    </message>
    <message>
        <source>C4 Ratio</source>
        <translation>Verhältnis K4</translation>
    </message>
    <message>
        <source>C5 Ratio</source>
        <translation>Verhältnis K5</translation>
    </message>
    <message>
        <source>C6 Ratio</source>
        <translation>Verhältnis K6</translation>
    </message>
    <message>
        <source>C7 Ratio</source>
        <translation>Verhältnis K7</translation>
    </message>
    <message>
        <source>C8 Ratio</source>
        <translation>Verhältnis K8</translation>
    </message>
    <message>
        <source>C1 TK</source>
        <translation>TK K1</translation>
    </message>
    <message>
        <source>C2 TK</source>
        <translation>TK K2</translation>
    </message>
    <message>
        <source>C3 TK</source>
        <translation>TK K3</translation>
    </message>
    <message>
        <source>C4 TK</source>
        <translation>TK K4</translation>
    </message>
    <message>
        <source>C5 TK</source>
        <translation>TK K5</translation>
    </message>
    <message>
        <source>C6 TK</source>
        <translation>TK K6</translation>
    </message>
    <message>
        <source>C7 TK</source>
        <translation>TK K7</translation>
    </message>
    <message>
        <source>C8 TK</source>
        <translation>TK K8</translation>
    </message>
    <message>
        <source>C1 MPO</source>
        <translation>MPO K1</translation>
    </message>
    <message>
        <source>C2 MPO</source>
        <translation>MPO K2</translation>
    </message>
    <message>
        <source>C3 MPO</source>
        <translation>MPO K3</translation>
    </message>
    <message>
        <source>C4 MPO</source>
        <translation>MPO K4</translation>
    </message>
    <message>
        <source>C5 MPO</source>
        <translation>MPO K5</translation>
    </message>
    <message>
        <source>C6 MPO</source>
        <translation>MPO K6</translation>
    </message>
    <message>
        <source>C7 MPO</source>
        <translation>MPO K7</translation>
    </message>
    <message>
        <source>C8 MPO</source>
        <translation>MPO K8</translation>
    </message>
    <message>
        <source>Feedback Control</source>
        <translation>Rückkopplungskontrolle</translation>
    </message>
    <message>
        <source>Compression Mode</source>
        <translation>Kompressionsmodus</translation>
    </message>
    <message>
        <source>Number Of Programs</source>
        <translation>Anzahl der Programme</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Rauschpegel</translation>
    </message>
    <message>
        <source>Tone Reference</source>
        <translation>Tonreferenz</translation>
    </message>
    <message>
        <source>Switch Mode</source>
        <translation>Umschaltmodus</translation>
    </message>
    <message>
        <source>AD Sens</source>
        <translation>AD-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Enable HP Mode</source>
        <translation>HP-Modus aktivieren</translation>
    </message>
    <message>
        <source>VC Position</source>
        <translation>LS-Position</translation>
    </message>
    <message>
        <source>Acoustic Switch Sensitivity</source>
        <translation>Empfindlichkeit Akustikschalter</translation>
    </message>
    <message>
        <source>Acoustic Switch Selection</source>
        <translation>Auswahl Akustikschalter</translation>
    </message>
    <message>
        <source>Jump to Program 1</source>
        <translation>Sprung zu Programm 1</translation>
    </message>
    <message>
        <source>Jump to Program 2</source>
        <translation>Sprung zu Programm 2</translation>
    </message>
    <message>
        <source>Jump to Program 3</source>
        <translation>Sprung zu Programm 3</translation>
    </message>
    <message>
        <source>Jump to Program 4</source>
        <translation>Sprung zu Programm 4</translation>
    </message>
    <message>
        <source>Jump to Program 5</source>
        <translation>Sprung zu Programm 5</translation>
    </message>
    <message>
        <source>Jump to Program 6</source>
        <translation>Sprung zu Programm 6</translation>
    </message>
    <message>
        <source>Jump to Program 7</source>
        <translation>Sprung zu Programm 7</translation>
    </message>
    <message>
        <source>Analog Control</source>
        <translation>Analoge Steuerung</translation>
    </message>
    <message>
        <source>Digital Control</source>
        <translation>Digitale Steuerung</translation>
    </message>
    <message>
        <source>Multifunction Rocker Control (Digital)</source>
        <translation>Multifunktions-Wippschalter (digital)</translation>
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
        <translation>Eckfrequenz Tiefenabsenkung</translation>
    </message>
    <message>
        <source>High Cut Corner Frequency</source>
        <translation>Eckfrequenz Höhenabsenkung</translation>
    </message>
    <message>
        <source>BEQ 1 Gain</source>
        <translation>Verstärkung EQ-Band 1</translation>
    </message>
    <message>
        <source>BEQ 2 Gain</source>
        <translation>Verstärkung EQ-Band 2</translation>
    </message>
    <message>
        <source>BEQ 3 Gain</source>
        <translation>Verstärkung EQ-Band 3</translation>
    </message>
    <message>
        <source>BEQ 4 Gain</source>
        <translation>Verstärkung EQ-Band 4</translation>
    </message>
    <message>
        <source>BEQ 5 Gain</source>
        <translation>Verstärkung EQ-Band 5</translation>
    </message>
    <message>
        <source>BEQ 6 Gain</source>
        <translation>Verstärkung EQ-Band 6</translation>
    </message>
    <message>
        <source>BEQ 7 Gain</source>
        <translation>Verstärkung EQ-Band 7</translation>
    </message>
    <message>
        <source>BEQ 8 Gain</source>
        <translation>Verstärkung EQ-Band 8</translation>
    </message>
    <message>
        <source>BEQ 9 Gain</source>
        <translation>Verstärkung EQ-Band 9</translation>
    </message>
    <message>
        <source>BEQ 10 Gain</source>
        <translation>Verstärkung EQ-Band 10</translation>
    </message>
    <message>
        <source>BEQ 11 Gain</source>
        <translation>Verstärkung EQ-Band 11</translation>
    </message>
    <message>
        <source>BEQ 12 Gain</source>
        <translation>Verstärkung EQ-Band 12</translation>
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
        <translation>LS-Schrittweite</translation>
    </message>
    <message>
        <source>VC Number of steps</source>
        <translation>Anzahl LS-Stufen</translation>
    </message>
    <message>
        <source>Time Constants</source>
        <translation>Zeitkonstanten</translation>
    </message>
    <message>
        <source>Apply Mic Cal to front mic</source>
        <translation>Kal. auf Mikrofon vorne</translation>
    </message>
    <message>
        <source>Apply Mic Cal to rear mic</source>
        <translation>Kal. auf Mikrofon hinten</translation>
    </message>
    <message>
        <source>Output On, Aux Off</source>
        <translation>Ausgang ein, Hilfsausgang aus</translation>
    </message>
    <message>
        <source>Output Off, Aux On</source>
        <translation>Ausgang aus, Hilfsausgang ein</translation>
    </message>
    <message>
        <source>Minimum delay</source>
        <translation>Min. Verzögerung</translation>
    </message>
    <message>
        <source>Multifunction Rocker Control</source>
        <translation>Multifunktions-Wippschalter</translation>
    </message>
    <message>
        <source>Rocker Control</source>
        <translation>Wippschalter-Steuerung</translation>
    </message>
    <message>
        <source>Adaptive Dir (HyperCardioid))</source>
        <translation>Adaptiv direktional (Hyperniere)</translation>
    </message>
    <message>
        <source>Filtered Fixed Dir (Cardioid)</source>
        <translation>Fest gefiltert (Niere)</translation>
    </message>
    <message>
        <source>Filtered Fixed Dir (SuperCardioid)</source>
        <translation>Fest gefiltert (Superniere)</translation>
    </message>
    <message>
        <source>Filtered Fixed Dir (HyperCardioid)</source>
        <translation>Fest gefiltert (Hyperniere)</translation>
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
        <translation>8000 Hz (aus)</translation>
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
        <translation>Niedrig (-7 dB)</translation>
    </message>
    <message>
        <source>Medium (-10 dB)</source>
        <translation>Mittel (-10 dB)</translation>
    </message>
    <message>
        <source>High (-13 dB)</source>
        <translation>Hoch (-13 dB)</translation>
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
        <translation>Trimmer nicht zugeordnet</translation>
    </message>
    <message>
        <source>Mapped to T1</source>
        <translation>T1 zugeordnet</translation>
    </message>
    <message>
        <source>Mapped to T2</source>
        <translation>T2 zugeordnet</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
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
        <translation>Sehr hoch (-17 dB)</translation>
    </message>
    <message>
        <source>Multi-Function PB</source>
        <translation>Multifunktionstaster</translation>
    </message>
    <message>
        <source>Press Beeps with Min &amp; Max Beeps</source>
        <translation>Tastentöne, Töne bei Min./Max.</translation>
    </message>
    <message>
        <source>Press Beeps with Min &amp; Max Voice Prompts</source>
        <translation>Tastentöne, Ansage bei Min./Max.</translation>
    </message>
    <message>
        <source>Beeps Indicate Program Every Press</source>
        <translation>Programmton bei jedem Druck</translation>
    </message>
    <message>
        <source>Voice Prompt Indicates Volume Postition</source>
        <translation>Ansage der Lautstärkeposition</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch1</source>
        <translation>Expansionsschwelle K1</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch2</source>
        <translation>Expansionsschwelle K2</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch3</source>
        <translation>Expansionsschwelle K3</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch4</source>
        <translation>Expansionsschwelle K4</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch5</source>
        <translation>Expansionsschwelle K5</translation>
    </message>
    <message>
        <source>Expansion Threshold Ch6</source>
        <translation>Expansionsschwelle K6</translation>
    </message>
    <message>
        <source>MPO Level Ch1</source>
        <translation>MPO-Pegel K1</translation>
    </message>
    <message>
        <source>MPO Level Ch2</source>
        <translation>MPO-Pegel K2</translation>
    </message>
    <message>
        <source>MPO Level Ch3</source>
        <translation>MPO-Pegel K3</translation>
    </message>
    <message>
        <source>MPO Level Ch4</source>
        <translation>MPO-Pegel K4</translation>
    </message>
    <message>
        <source>MPO Level Ch5</source>
        <translation>MPO-Pegel K5</translation>
    </message>
    <message>
        <source>MPO Level Ch6</source>
        <translation>MPO-Pegel K6</translation>
    </message>
    <message>
        <source>Compression Ratio Ch1</source>
        <translation>Kompressionsverhältnis K1</translation>
    </message>
    <message>
        <source>Compression Ratio Ch2</source>
        <translation>Kompressionsverhältnis K2</translation>
    </message>
    <message>
        <source>Compression Ratio Ch3</source>
        <translation>Kompressionsverhältnis K3</translation>
    </message>
    <message>
        <source>Compression Ratio Ch4</source>
        <translation>Kompressionsverhältnis K4</translation>
    </message>
    <message>
        <source>Compression Ratio Ch5</source>
        <translation>Kompressionsverhältnis K5</translation>
    </message>
    <message>
        <source>Compression Ratio Ch6</source>
        <translation>Kompressionsverhältnis K6</translation>
    </message>
    <message>
        <source>Compression Threshold Ch1</source>
        <translation>Kompressionsschwelle K1</translation>
    </message>
    <message>
        <source>Compression Threshold Ch2</source>
        <translation>Kompressionsschwelle K2</translation>
    </message>
    <message>
        <source>Compression Threshold Ch3</source>
        <translation>Kompressionsschwelle K3</translation>
    </message>
    <message>
        <source>Compression Threshold Ch4</source>
        <translation>Kompressionsschwelle K4</translation>
    </message>
    <message>
        <source>Compression Threshold Ch5</source>
        <translation>Kompressionsschwelle K5</translation>
    </message>
    <message>
        <source>Compression Threshold Ch6</source>
        <translation>Kompressionsschwelle K6</translation>
    </message>
    <message>
        <source>Expansion Attack</source>
        <translation>Expansions-Ansprechzeit</translation>
    </message>
    <message>
        <source>Expansion Ratio</source>
        <translation>Expansionsverhältnis</translation>
    </message>
    <message>
        <source>Expansion Release</source>
        <translation>Expansions-Ausklingzeit</translation>
    </message>
    <message>
        <source>MPO Attack</source>
        <translation>MPO-Ansprechzeit</translation>
    </message>
    <message>
        <source>MPO Release</source>
        <translation>MPO-Ausklingzeit</translation>
    </message>
    <message>
        <source>Compression Mode Ch1</source>
        <translation>Kompressionsmodus K1</translation>
    </message>
    <message>
        <source>Compression Mode Ch2</source>
        <translation>Kompressionsmodus K2</translation>
    </message>
    <message>
        <source>Compression Mode Ch3</source>
        <translation>Kompressionsmodus K3</translation>
    </message>
    <message>
        <source>Compression Mode Ch4</source>
        <translation>Kompressionsmodus K4</translation>
    </message>
    <message>
        <source>Compression Mode Ch5</source>
        <translation>Kompressionsmodus K5</translation>
    </message>
    <message>
        <source>Compression Mode Ch6</source>
        <translation>Kompressionsmodus K6</translation>
    </message>
    <message>
        <source>Auto Telecoil</source>
        <translation>Auto-T-Spule</translation>
    </message>
    <message>
        <source>Low Battery Beeps</source>
        <translation>Batteriewarntöne</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>Ausgangsmodus</translation>
    </message>
    <message>
        <source>Power On Volume Level</source>
        <translation>Einschaltlautstärke</translation>
    </message>
    <message>
        <source>Program Change Beeps</source>
        <translation>Programmwechseltöne</translation>
    </message>
    <message>
        <source>Power On Program</source>
        <translation>Einschaltprogramm</translation>
    </message>
    <message>
        <source>VC Analog Range</source>
        <translation>Analoger LS-Bereich</translation>
    </message>
    <message>
        <source>VC Digital Step Size</source>
        <translation>Digitale LS-Schrittweite</translation>
    </message>
    <message>
        <source>VC Digital Number of Steps</source>
        <translation>Anzahl digitaler LS-Stufen</translation>
    </message>
    <message>
        <source>VC Digital Start Up Position</source>
        <translation>Digitale LS-Startposition</translation>
    </message>
    <message>
        <source>Expansion Enable</source>
        <translation>Expansion aktivieren</translation>
    </message>
    <message>
        <source>Input Multiplexer</source>
        <translation>Eingangsmultiplexer</translation>
    </message>
    <message>
        <source>preamp_gain0</source>
        <translation>Vorverstärkung 0</translation>
    </message>
    <message>
        <source>preamp_gain1</source>
        <translation>Vorverstärkung 1</translation>
    </message>
    <message>
        <source>Auto Telecoil Enable</source>
        <translation>Auto-T-Spule aktivieren</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Directional Mic Spacing</source>
        <translation>Abstand der Richtmikrofone</translation>
    </message>
    <message>
        <source>MAP_HC</source>
        <translation>HC-Zuordnung</translation>
    </message>
    <message>
        <source>MAP_LC</source>
        <translation>LC-Zuordnung</translation>
    </message>
    <message>
        <source>MAP_MPO</source>
        <translation>MPO-Zuordnung</translation>
    </message>
    <message>
        <source>MAP_TK</source>
        <translation>TK-Zuordnung</translation>
    </message>
    <message>
        <source>Volume Change Beeps</source>
        <translation>Lautstärketöne</translation>
    </message>
    <message>
        <source>VC Number of Steps</source>
        <translation>Anzahl LS-Stufen</translation>
    </message>
    <message>
        <source>VC Step Size</source>
        <translation>LS-Schrittweite</translation>
    </message>
    <message>
        <source>VC Enable</source>
        <translation>LS-Regler aktivieren</translation>
    </message>
    <message>
        <source>VC Start Up Position</source>
        <translation>LS-Startposition</translation>
    </message>
    <message>
        <source>Compression Ratio Ch7</source>
        <translation>Kompressionsverhältnis K7</translation>
    </message>
    <message>
        <source>Compression Ratio Ch8</source>
        <translation>Kompressionsverhältnis K8</translation>
    </message>
    <message>
        <source>Compression Threshold Ch7</source>
        <translation>Kompressionsschwelle K7</translation>
    </message>
    <message>
        <source>Compression Threshold Ch8</source>
        <translation>Kompressionsschwelle K8</translation>
    </message>
    <message>
        <source>MPO Level Ch7</source>
        <translation>MPO-Pegel K7</translation>
    </message>
    <message>
        <source>MPO Level Ch8</source>
        <translation>MPO-Pegel K8</translation>
    </message>
    <message>
        <source>AD sensitivity setting</source>
        <translation>AD-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Prompt Level</source>
        <translation>Signaltonpegel</translation>
    </message>
    <message>
        <source>Noise Generator Level</source>
        <translation>Rauschgeneratorpegel</translation>
    </message>
    <message>
        <source>Auto Save VC and Program</source>
        <translation>LS und Programm merken</translation>
    </message>
    <message>
        <source>Program Prompt Mode</source>
        <translation>Signalmodus Programm</translation>
    </message>
    <message>
        <source>Warning Prompt Mode</source>
        <translation>Signalmodus Warnung</translation>
    </message>
    <message>
        <source>VC Power On Position</source>
        <translation>LS-Einschaltposition</translation>
    </message>
    <message>
        <source>VC Prompt Mode</source>
        <translation>Signalmodus LS</translation>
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
        <translation>Aggressiv</translation>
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
        <translation>Tastentöne, Töne bei Min./Max.</translation>
    </message>
    <message>
        <source>Press Tones with Min &amp; Max Voice Prompts</source>
        <translation>Tastentöne, Ansage bei Min./Max.</translation>
    </message>
    <message>
        <source>Apply cal to front mic</source>
        <translation>Kal. auf Mikrofon vorne</translation>
    </message>
    <message>
        <source>Apply cal to rear mic</source>
        <translation>Kal. auf Mikrofon hinten</translation>
    </message>
    <message>
        <source>Preamp_Gain_1</source>
        <translation>Vorverstärkung 1</translation>
    </message>
    <message>
        <source>Preamp_Gain_2</source>
        <translation>Vorverstärkung 2</translation>
    </message>
    <message>
        <source>Preamp_Gain_Digital_1</source>
        <translation>Digitale Vorverstärkung 1</translation>
    </message>
    <message>
        <source>Preamp_Gain_Digital_2</source>
        <translation>Digitale Vorverstärkung 2</translation>
    </message>
    <message>
        <source>Low Level Expansion</source>
        <translation>Expansion bei geringem Pegel</translation>
    </message>
    <message>
        <source>Feedback Canceller</source>
        <translation>Rückkopplungsunterdrückung</translation>
    </message>
    <message>
        <source>Band EQ13 Gain</source>
        <translation>Verstärkung EQ-Band 13</translation>
    </message>
    <message>
        <source>Band EQ14 Gain</source>
        <translation>Verstärkung EQ-Band 14</translation>
    </message>
    <message>
        <source>Band EQ15 Gain</source>
        <translation>Verstärkung EQ-Band 15</translation>
    </message>
    <message>
        <source>Band EQ16 Gain</source>
        <translation>Verstärkung EQ-Band 16</translation>
    </message>
    <message>
        <source>Compression Ratio Ch9</source>
        <translation>Kompressionsverhältnis K9</translation>
    </message>
    <message>
        <source>Compression Ratio Ch10</source>
        <translation>Kompressionsverhältnis K10</translation>
    </message>
    <message>
        <source>Compression Ratio Ch11</source>
        <translation>Kompressionsverhältnis K11</translation>
    </message>
    <message>
        <source>Compression Ratio Ch12</source>
        <translation>Kompressionsverhältnis K12</translation>
    </message>
    <message>
        <source>Compression Ratio Ch13</source>
        <translation>Kompressionsverhältnis K13</translation>
    </message>
    <message>
        <source>Compression Ratio Ch14</source>
        <translation>Kompressionsverhältnis K14</translation>
    </message>
    <message>
        <source>Compression Ratio Ch15</source>
        <translation>Kompressionsverhältnis K15</translation>
    </message>
    <message>
        <source>Compression Ratio Ch16</source>
        <translation>Kompressionsverhältnis K16</translation>
    </message>
    <message>
        <source>Compression Threshold Ch9</source>
        <translation>Kompressionsschwelle K9</translation>
    </message>
    <message>
        <source>Compression Threshold Ch10</source>
        <translation>Kompressionsschwelle K10</translation>
    </message>
    <message>
        <source>Compression Threshold Ch11</source>
        <translation>Kompressionsschwelle K11</translation>
    </message>
    <message>
        <source>Compression Threshold Ch12</source>
        <translation>Kompressionsschwelle K12</translation>
    </message>
    <message>
        <source>Compression Threshold Ch13</source>
        <translation>Kompressionsschwelle K13</translation>
    </message>
    <message>
        <source>Compression Threshold Ch14</source>
        <translation>Kompressionsschwelle K14</translation>
    </message>
    <message>
        <source>Compression Threshold Ch15</source>
        <translation>Kompressionsschwelle K15</translation>
    </message>
    <message>
        <source>Compression Threshold Ch16</source>
        <translation>Kompressionsschwelle K16</translation>
    </message>
    <message>
        <source>MPO Level Ch9</source>
        <translation>MPO-Pegel K9</translation>
    </message>
    <message>
        <source>MPO Level Ch10</source>
        <translation>MPO-Pegel K10</translation>
    </message>
    <message>
        <source>MPO Level Ch11</source>
        <translation>MPO-Pegel K11</translation>
    </message>
    <message>
        <source>MPO Level Ch12</source>
        <translation>MPO-Pegel K12</translation>
    </message>
    <message>
        <source>MPO Level Ch13</source>
        <translation>MPO-Pegel K13</translation>
    </message>
    <message>
        <source>MPO Level Ch14</source>
        <translation>MPO-Pegel K14</translation>
    </message>
    <message>
        <source>MPO Level Ch15</source>
        <translation>MPO-Pegel K15</translation>
    </message>
    <message>
        <source>MPO Level Ch16</source>
        <translation>MPO-Pegel K16</translation>
    </message>
    <message>
        <source>Compression Mode Ch7</source>
        <translation>Kompressionsmodus K7</translation>
    </message>
    <message>
        <source>Compression Mode Ch8</source>
        <translation>Kompressionsmodus K8</translation>
    </message>
    <message>
        <source>Compression Mode Ch9</source>
        <translation>Kompressionsmodus K9</translation>
    </message>
    <message>
        <source>Compression Mode Ch10</source>
        <translation>Kompressionsmodus K10</translation>
    </message>
    <message>
        <source>Compression Mode Ch11</source>
        <translation>Kompressionsmodus K11</translation>
    </message>
    <message>
        <source>Compression Mode Ch12</source>
        <translation>Kompressionsmodus K12</translation>
    </message>
    <message>
        <source>Compression Mode Ch13</source>
        <translation>Kompressionsmodus K13</translation>
    </message>
    <message>
        <source>Compression Mode Ch14</source>
        <translation>Kompressionsmodus K14</translation>
    </message>
    <message>
        <source>Compression Mode Ch15</source>
        <translation>Kompressionsmodus K15</translation>
    </message>
    <message>
        <source>Compression Mode Ch16</source>
        <translation>Kompressionsmodus K16</translation>
    </message>
    <message>
        <source>Maximum Power Output Attack</source>
        <translation>Ansprechzeit max. Ausgangspegel</translation>
    </message>
    <message>
        <source>Maximum Power Output Release</source>
        <translation>Ausklingzeit max. Ausgangspegel</translation>
    </message>
    <message>
        <source>DIR Mic Cal</source>
        <translation>Kalibrierung Richtmikrofon</translation>
    </message>
    <message>
        <source>DIR Mic Cal Input</source>
        <translation>Kalibriereingang Richtmikrofon</translation>
    </message>
    <message>
        <source>Pulsegate Mode</source>
        <translation>Pulsegate-Modus</translation>
    </message>
    <message>
        <source>Pulsegate Sensitivity</source>
        <translation>Pulsegate-Empfindlichkeit</translation>
    </message>
    <message>
        <source>High Power Mode</source>
        <translation>Hochleistungsmodus</translation>
    </message>
    <message>
        <source>BASIC 3/50 ms</source>
        <translation>BASIS 3/50 ms</translation>
    </message>
    <message>
        <source>BASIC 3/120 ms</source>
        <translation>BASIS 3/120 ms</translation>
    </message>
    <message>
        <source>BASIC 3/300 ms</source>
        <translation>BASIS 3/300 ms</translation>
    </message>
    <message>
        <source>BASIC 3/800 ms</source>
        <translation>BASIS 3/800 ms</translation>
    </message>
    <message>
        <source>BASIC 50/300 ms - FAST 3/50 ms</source>
        <translation>BASIS 50/300 ms - SCHNELL 3/50 ms</translation>
    </message>
    <message>
        <source>BASIC 100/800 ms - FAST 3/100 ms</source>
        <translation>BASIS 100/800 ms - SCHNELL 3/100 ms</translation>
    </message>
    <message>
        <source>BASIC 100/2000 ms - FAST 3/100 ms</source>
        <translation>BASIS 100/2000 ms - SCHNELL 3/100 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/600 ms</source>
        <translation>BASIS 100/15000 ms - SCHNELL 3/100 ms - BEREICH 12 dB/600 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/600 ms</source>
        <translation>BASIS 100/15000 ms - SCHNELL 3/100 ms - BEREICH 18 dB/600 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 24 dB/600 ms</source>
        <translation>BASIS 100/15000 ms - SCHNELL 3/100 ms - BEREICH 24 dB/600 ms</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms</source>
        <translation>BASIS 100/15000 ms - SCHNELL 3/100 ms - BEREICH 12 dB/300 ms</translation>
    </message>
    <message>
        <source>BASIC 400/15000 ms - FAST 3/100 ms - REACH 12 dB/300 ms</source>
        <translation>BASIS 400/15000 ms - SCHNELL 3/100 ms - BEREICH 12 dB/300 ms</translation>
    </message>
    <message>
        <source>BASIC 100/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms</source>
        <translation>BASIS 100/15000 ms - SCHNELL 3/100 ms - BEREICH 18 dB/300 ms</translation>
    </message>
    <message>
        <source>BASIC 400/15000 ms - FAST 3/100 ms - REACH 18 dB/300 ms</source>
        <translation>BASIS 400/15000 ms - SCHNELL 3/100 ms - BEREICH 18 dB/300 ms</translation>
    </message>
    <message>
        <source>40 msec</source>
        <translation>40 ms</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht verwendet</translation>
    </message>
    <message>
        <source>momentary (pushbutton)</source>
        <translation>tastend (Drucktaster)</translation>
    </message>
    <message>
        <source>static (toggle/slide/paddle switch)</source>
        <translation>rastend (Kipp-/Schiebe-/Wippschalter)</translation>
    </message>
    <message>
        <source>Linear mode</source>
        <translation>Linearer Modus</translation>
    </message>
    <message>
        <source>Non-linear Mode</source>
        <translation>Nichtlinearer Modus</translation>
    </message>
    <message>
        <source>Off (20 dB)</source>
        <translation>Aus (20 dB)</translation>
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
        <translation>LS-Regler deaktiviert</translation>
    </message>
    <message>
        <source>VC Enabled</source>
        <translation>LS-Regler aktiviert</translation>
    </message>
    <message>
        <source>ITE Config</source>
        <translation>IdO-Konfiguration</translation>
    </message>
    <message>
        <source>BTE Config</source>
        <translation>HdO-Konfiguration</translation>
    </message>
    <message>
        <source>Low Cut Corner</source>
        <translation>Eckfrequenz Tiefenabsenkung</translation>
    </message>
    <message>
        <source>Low Cut Slope</source>
        <translation>Flankensteilheit Tiefenabsenkung</translation>
    </message>
    <message>
        <source>High Cut Corner</source>
        <translation>Eckfrequenz Höhenabsenkung</translation>
    </message>
    <message>
        <source>Feedback Notch</source>
        <translation>Rückkopplungs-Kerbfilter</translation>
    </message>
    <message>
        <source>Channel Crossover</source>
        <translation>Kanalübergangsfrequenz</translation>
    </message>
    <message>
        <source>HC Ratio</source>
        <translation>HC-Verhältnis</translation>
    </message>
    <message>
        <source>HC Threshold</source>
        <translation>HC-Schwelle</translation>
    </message>
    <message>
        <source>HC Time Constant</source>
        <translation>HC-Zeitkonstante</translation>
    </message>
    <message>
        <source>HC Expansion</source>
        <translation>HC-Expansion</translation>
    </message>
    <message>
        <source>LC Ratio</source>
        <translation>LC-Verhältnis</translation>
    </message>
    <message>
        <source>LC Threshold</source>
        <translation>LC-Schwelle</translation>
    </message>
    <message>
        <source>LC Time Constant</source>
        <translation>LC-Zeitkonstante</translation>
    </message>
    <message>
        <source>LC Expansion</source>
        <translation>LC-Expansion</translation>
    </message>
    <message>
        <source>EQ 1000 Gain</source>
        <translation>Verstärkung EQ 1000</translation>
    </message>
    <message>
        <source>EQ 1500 Gain</source>
        <translation>Verstärkung EQ 1500</translation>
    </message>
    <message>
        <source>EQ 2000 Gain</source>
        <translation>Verstärkung EQ 2000</translation>
    </message>
    <message>
        <source>EQ 2500 Gain</source>
        <translation>Verstärkung EQ 2500</translation>
    </message>
    <message>
        <source>EQ 3000 Gain</source>
        <translation>Verstärkung EQ 3000</translation>
    </message>
    <message>
        <source>EQ 3500 Gain</source>
        <translation>Verstärkung EQ 3500</translation>
    </message>
    <message>
        <source>EQ 4000 Gain</source>
        <translation>Verstärkung EQ 4000</translation>
    </message>
    <message>
        <source>EQ 4500 Gain</source>
        <translation>Verstärkung EQ 4500</translation>
    </message>
    <message>
        <source>EQ 5000 Gain</source>
        <translation>Verstärkung EQ 5000</translation>
    </message>
    <message>
        <source>EQ 6500 Gain</source>
        <translation>Verstärkung EQ 6500</translation>
    </message>
    <message>
        <source>MPO_time_const</source>
        <translation>MPO-Zeitkonstante</translation>
    </message>
    <message>
        <source>HPFO Trimmer Map</source>
        <translation>HPFO-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>HPFC Trimmer Map</source>
        <translation>HPFC-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>LPF Trimmer Map</source>
        <translation>LPF-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>HCTH Trimmer Map</source>
        <translation>HCTH-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>LCTH Trimmer Map</source>
        <translation>LCTH-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>HCR Trimmer Map</source>
        <translation>HCR-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>LCR Trimmer Map</source>
        <translation>LCR-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>TG Trimmer Map</source>
        <translation>TG-Trimmerzuordnung</translation>
    </message>
    <message>
        <source>T4 Direction</source>
        <translation>T4-Drehrichtung</translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation>Aux 1</translation>
    </message>
    <message>
        <source>FB Filter Configuration</source>
        <translation>Konfiguration Rückkopplungsfilter</translation>
    </message>
    <message>
        <source>FB Filter Config</source>
        <translation>Konfig. Rückkopplungsfilter</translation>
    </message>
    <message>
        <source>14 Steps of 3dB</source>
        <translation>14 Stufen à 3 dB</translation>
    </message>
    <message>
        <source>10 Steps of 3dB</source>
        <translation>10 Stufen à 3 dB</translation>
    </message>
    <message>
        <source>15 Steps of 2dB</source>
        <translation>15 Stufen à 2 dB</translation>
    </message>
    <message>
        <source>10 Steps of 2dB</source>
        <translation>10 Stufen à 2 dB</translation>
    </message>
    <message>
        <source>5 Steps of 2dB</source>
        <translation>5 Stufen à 2 dB</translation>
    </message>
    <message>
        <source>15 Steps of 3dB</source>
        <translation>15 Stufen à 3 dB</translation>
    </message>
    <message>
        <source>5 Steps of 3dB</source>
        <translation>5 Stufen à 3 dB</translation>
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
        <translation>Lautstärketon bei jedem Druck</translation>
    </message>
    <message>
        <source>Voice Prompt Indicates Volume Position</source>
        <translation>Ansage der Lautstärkeposition</translation>
    </message>
    <message>
        <source>NOT ACTIVE</source>
        <translation>NICHT AKTIV</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>Auto Save Program</source>
        <translation>Programm merken</translation>
    </message>
</context>
<context>
    <name>Audiogram</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Clear active curve</source>
        <translation>Aktive Kurve löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear both audiograms</source>
        <translation>Beide Audiogramme löschen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save these audiograms</source>
        <translation>Diese Audiogramme speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy active curve to opposite ear</source>
        <translation>Aktive Kurve auf das andere Ohr kopieren</translation>
    </message>
    <message>
        <source>Copy --&gt;</source>
        <translation>Kopieren --&gt;</translation>
    </message>
    <message>
        <source>&lt;-- Copy</source>
        <translation>&lt;-- Kopieren</translation>
    </message>
    <message>
        <source>Air Conduction</source>
        <translation>Luftleitung</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>LL</translation>
    </message>
    <message>
        <source>Bone Conduction</source>
        <translation>Knochenleitung</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>KL</translation>
    </message>
    <message>
        <source>Uncomfortable Level</source>
        <translation>Unbehaglichkeitsschwelle</translation>
    </message>
    <message>
        <source>UC</source>
        <translation>US</translation>
    </message>
    <message>
        <source>Masked Markers</source>
        <translation>Vertäubte Werte</translation>
    </message>
    <message>
        <source>Masked</source>
        <translation>Vertäubt</translation>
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
        <translation>Klientenseite</translation>
    </message>
    <message>
        <source>Audiogram has changed</source>
        <translation>Audiogramm wurde geändert</translation>
    </message>
    <message>
        <source>Do you want to save the changes to audiogram?</source>
        <translation>Möchten Sie die Änderungen am Audiogramm speichern?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please enter audiogram for this patient.</source>
        <translation>Bitte geben Sie das Audiogramm dieses Klienten ein.</translation>
    </message>
    <message>
        <source>Save audiogram</source>
        <translation>Audiogramm speichern</translation>
    </message>
    <message>
        <source>The audiogram could not be saved. It is still shown, unsaved.

%1</source>
        <translation>Das Audiogramm konnte nicht gespeichert werden. Es wird weiterhin ungespeichert angezeigt.

%1</translation>
    </message>
    <message>
        <source>The Audiogram is now Saved</source>
        <translation>Das Audiogramm ist jetzt gespeichert</translation>
    </message>
</context>
<context>
    <name>AudiogramGraph</name>
    <message>
        <source>Left Audiogram</source>
        <translation>Linkes Audiogramm</translation>
    </message>
    <message>
        <source>Right Audiogram</source>
        <translation>Rechtes Audiogramm</translation>
    </message>
</context>
<context>
    <name>CalderDatalogging</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Usage Buffer</source>
        <translation>Nutzungsspeicher</translation>
    </message>
    <message>
        <source>Volume and Ambient Noise</source>
        <translation>Lautstärke und Umgebungslärm</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alle </translation>
    </message>
    <message>
        <source>Battery Life</source>
        <translation>Batterielaufzeit</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Total Time (mins)</source>
        <translation>Gesamtzeit (Min.)</translation>
    </message>
    <message>
        <source>Activation Count</source>
        <translation>Anzahl Einschaltvorgänge</translation>
    </message>
    <message>
        <source>Program 1 Minutes</source>
        <translation>Programm 1 Minuten</translation>
    </message>
    <message>
        <source>New Battery Threshold (mV)</source>
        <translation>Schwelle neue Batterie (mV)</translation>
    </message>
    <message>
        <source>Old Battery Treshold (mV)</source>
        <translation>Schwelle alte Batterie (mV)</translation>
    </message>
    <message>
        <source>Number Of Battery Changes</source>
        <translation>Anzahl Batteriewechsel</translation>
    </message>
    <message>
        <source>Program 2 Minutes</source>
        <translation>Programm 2 Minuten</translation>
    </message>
    <message>
        <source>Program 3 Minutes</source>
        <translation>Programm 3 Minuten</translation>
    </message>
    <message>
        <source>Program 4 Minutes</source>
        <translation>Programm 4 Minuten</translation>
    </message>
    <message>
        <source>Program 5 Minutes</source>
        <translation>Programm 5 Minuten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Average Volume (dB)</source>
        <translation>Mittlere Lautstärke (dB)</translation>
    </message>
    <message>
        <source>Average Ambient Noise (dB)</source>
        <translation>Mittlerer Umgebungslärm (dB)</translation>
    </message>
    <message>
        <source>Gain to Noise Gradient</source>
        <translation>Verstärkung-zu-Lärm-Gradient</translation>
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
        <translation>Das Datenprotokoll des Hörgeräts %1 konnte nicht gelesen werden: Es zeigt die letzte Auslesung.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Datalogging: Are you sure?</source>
        <translation>Datenprotokollierung: Sind Sie sicher?</translation>
    </message>
    <message>
        <source>All previous Datalogging info will be lost.

Are you sure you want to continue?</source>
        <translation>Alle bisherigen Daten des Datenprotokolls gehen verloren.

Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source>Parameter Adjustments</source>
        <translation>Parametereinstellungen</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>UnLinked</source>
        <translation>Entkoppelt</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>Left side (ear)</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>Right side (ear)</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Auto Save Program &amp; VC</source>
        <translation>Programm und LS merken</translation>
    </message>
    <message>
        <source>Auto Save Program</source>
        <translation>Programm merken</translation>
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
        <translation>LS und Programm merken</translation>
    </message>
</context>
<context>
    <name>DataLogging</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Frequency of Wearing Times</source>
        <translation>Häufigkeit der Tragezeiten</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Wear Time (Hours)</source>
        <translation>Tragezeit (Stunden)</translation>
    </message>
    <message>
        <source>Frequency of Volume Control Position Choices</source>
        <translation>Häufigkeit der gewählten LS-Positionen</translation>
    </message>
    <message>
        <source>VC Position (Index)</source>
        <translation>LS-Position (Index)</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Push Button Events</source>
        <translation>Tasterereignisse</translation>
    </message>
    <message>
        <source>Power On Events</source>
        <translation>Einschaltereignisse</translation>
    </message>
    <message>
        <source>Volume Control Events</source>
        <translation>LS-Ereignisse</translation>
    </message>
    <message>
        <source>Low Battery Events</source>
        <translation>Ereignisse schwache Batterie</translation>
    </message>
    <message>
        <source>Total Events:</source>
        <translation>Ereignisse gesamt:</translation>
    </message>
    <message>
        <source>358</source>
        <translation>358</translation>
    </message>
    <message>
        <source>On Time Since Manufactured: </source>
        <translation>Einschaltzeit seit Herstellung: </translation>
    </message>
    <message>
        <source>758</source>
        <translation>758</translation>
    </message>
    <message>
        <source>VC Events:</source>
        <translation>LS-Ereignisse:</translation>
    </message>
    <message>
        <source>156</source>
        <translation>156</translation>
    </message>
    <message>
        <source>Total Log Hours:</source>
        <translation>Protokollstunden gesamt:</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
    <message>
        <source>Push Button Events:</source>
        <translation>Tasterereignisse:</translation>
    </message>
    <message>
        <source>97</source>
        <translation>97</translation>
    </message>
    <message>
        <source>Number of Program Changes:</source>
        <translation>Anzahl Programmwechsel:</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>Power On Events:</source>
        <translation>Einschaltereignisse:</translation>
    </message>
    <message>
        <source>213</source>
        <translation>213</translation>
    </message>
    <message>
        <source>Number of VC Position Changes:</source>
        <translation>Anzahl LS-Positionswechsel:</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Low Battery Events:</source>
        <translation>Ereignisse schwache Batterie:</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <translation>Protokoll zurücksetzen</translation>
    </message>
    <message>
        <source>Unable to process %1% of the data log read from %2 device (%3 bad events out of %4 events). SN: %5, Model: %6</source>
        <translation>%1 % des vom Hörgerät %2 gelesenen Datenprotokolls konnten nicht verarbeitet werden (%3 fehlerhafte von %4 Ereignissen). SN: %5, Modell: %6</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Retrieving data log...</source>
        <translation>Datenprotokoll wird abgerufen...</translation>
    </message>
    <message>
        <source>A simulated instrument holds no data log: the %1 side shows its last reading.</source>
        <translation>Ein simuliertes Hörgerät hat kein Datenprotokoll: Die Seite %1 zeigt die letzte Auslesung.</translation>
    </message>
    <message>
        <source>The data log of the %1 instrument could not be read: it shows its last reading.</source>
        <translation>Das Datenprotokoll des Hörgeräts %1 konnte nicht gelesen werden: Es zeigt die letzte Auslesung.</translation>
    </message>
    <message>
        <source>Datalogging: Are you sure?</source>
        <translation>Datenprotokollierung: Sind Sie sicher?</translation>
    </message>
    <message>
        <source>All previous Datalogging info will be lost.

Are you sure you want to continue?</source>
        <translation>Alle bisherigen Daten des Datenprotokolls gehen verloren.

Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>   </source>
        <translation>   </translation>
    </message>
    <message>
        <source>Power On Event</source>
        <translation>Einschaltereignis</translation>
    </message>
    <message>
        <source>Volume Control Event</source>
        <translation>LS-Ereignis</translation>
    </message>
    <message>
        <source>Push Button Event</source>
        <translation>Tasterereignis</translation>
    </message>
    <message>
        <source>Low Battery Event</source>
        <translation>Ereignis schwache Batterie</translation>
    </message>
    <message>
        <source>%1: Time = %2 (%5 hours); Pgm Pos = %3; VC Pos = %4</source>
        <translation>%1: Zeit = %2 (%5 Stunden); Prog.-Pos. = %3; LS-Pos. = %4</translation>
    </message>
    <message>
        <source>The left instrument did not clear its data log: it keeps the values shown.</source>
        <translation>Das linke Hörgerät hat sein Datenprotokoll nicht gelöscht: Es behält die angezeigten Werte.</translation>
    </message>
    <message>
        <source>The right instrument did not clear its data log: it keeps the values shown.</source>
        <translation>Das rechte Hörgerät hat sein Datenprotokoll nicht gelöscht: Es behält die angezeigten Werte.</translation>
    </message>
    <message>
        <source>Resetting the data log failed</source>
        <translation>Zurücksetzen des Datenprotokolls fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then reset the data log again.</source>
        <translation>Prüfen Sie das Hörgerät und das Programmiergerät und setzen Sie das Datenprotokoll dann erneut zurück.</translation>
    </message>
</context>
<context>
    <name>DatabaseFunctions</name>
    <message>
        <source>Import client data</source>
        <translation>Klientendaten importieren</translation>
    </message>
    <message>
        <source>The import added %1 records to the client&apos;s data.</source>
        <translation>Der Import hat den Daten des Klienten %1 Einträge hinzugefügt.</translation>
    </message>
    <message>
        <source>Client Selection</source>
        <translation>Klientenauswahl</translation>
    </message>
    <message>
        <source>No client is selected.  Save not allowed yet</source>
        <translation>Es ist kein Klient ausgewählt. Speichern ist noch nicht möglich</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <source>The session could not be saved, and nothing of it was stored.

%1</source>
        <translation>Die Sitzung konnte nicht gespeichert werden; nichts davon wurde abgelegt.

%1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>An Instrument session exists in the database

Do you want to OVERWRITE the most recent session?</source>
        <translation>In der Datenbank ist bereits eine Hörgerätesitzung vorhanden.

Möchten Sie die letzte Sitzung ÜBERSCHREIBEN?</translation>
    </message>
    <message>
        <source>The database of this program is not open.</source>
        <translation>Die Datenbank dieses Programms ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>it cannot be opened.</source>
        <translation>sie kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>it holds no client.</source>
        <translation>sie enthält keinen Klienten.</translation>
    </message>
    <message>
        <source>The data in database is newer or same</source>
        <translation>Die Daten in der Datenbank sind neuer oder gleich alt</translation>
    </message>
    <message>
        <source>Are you sure you want to import client ?</source>
        <translation>Möchten Sie den Klienten wirklich importieren?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be imported: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>it is damaged.</source>
        <translation>sie ist beschädigt.</translation>
    </message>
    <message>
        <source>it is not a database.</source>
        <translation>sie ist keine Datenbank.</translation>
    </message>
    <message>
        <source>it is not a client file of this program.</source>
        <translation>sie ist keine Klientendatei dieses Programms.</translation>
    </message>
    <message>
        <source>The client cannot be stored in the database.</source>
        <translation>Der Klient kann nicht in der Datenbank gespeichert werden.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is not an Access database.</source>
        <translation>Die Datei ist keine Access-Datenbank.</translation>
    </message>
    <message>
        <source>The file is damaged or cut short.</source>
        <translation>Die Datei ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>The reader of Access files cannot be run.</source>
        <translation>Das Leseprogramm für Access-Dateien kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file is damaged: the reader of Access files stopped on it.</source>
        <translation>Die Datei ist beschädigt: Das Leseprogramm für Access-Dateien ist daran abgebrochen.</translation>
    </message>
    <message>
        <source>The reader of Access files did not finish.</source>
        <translation>Das Leseprogramm für Access-Dateien hat nicht zu Ende gelesen.</translation>
    </message>
    <message>
        <source>Physician: </source>
        <translation>Arzt: </translation>
    </message>
    <message>
        <source>Policy Number: </source>
        <translation>Versichertennummer: </translation>
    </message>
    <message>
        <source>Insurance company: </source>
        <translation>Versicherung: </translation>
    </message>
    <message>
        <source>The file is not a PWL database: it has no Client table.</source>
        <translation>Die Datei ist keine PWL-Datenbank: Ihr fehlt die Tabelle Client.</translation>
    </message>
    <message>
        <source>Its clients cannot be stored in the database.</source>
        <translation>Ihre Klienten können nicht in der Datenbank gespeichert werden.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to load this session because of different instrument on the %1 side.

Database contains a &quot;%2&quot;, you are using &quot;%3&quot;.</source>
        <translation>Diese Sitzung kann nicht geladen werden, weil %1 ein anderes Hörgerät angeschlossen ist.

Die Datenbank enthält ein &quot;%2&quot;, Sie verwenden ein &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Error: Different Amp Type</source>
        <translation>Fehler: Anderer Verstärkertyp</translation>
    </message>
    <message>
        <source>Warning: Mismatched Parameters</source>
        <translation>Warnung: Abweichende Parameter</translation>
    </message>
    <message>
        <source>Using detected instrument on %1 side.

Parameters in detected instrument are different from the most recent database record for this client.

To use the database parameters use &quot;Open session&quot; from the &quot;File&quot; menu.</source>
        <translation>Das erkannte Hörgerät %1 wird verwendet.

Die Parameter im erkannten Hörgerät unterscheiden sich vom neuesten Datenbankeintrag dieses Klienten.

Um die Parameter aus der Datenbank zu verwenden, wählen Sie &quot;Sitzung öffnen&quot; im Menü &quot;Datei&quot;.</translation>
    </message>
    <message>
        <source>Warning: Different Model Detected</source>
        <translation>Warnung: Anderes Modell erkannt</translation>
    </message>
    <message>
        <source>Using detected instrument on %1 side.

Detected instrument model is different than instrument model in most recent database record.</source>
        <translation>Das erkannte Hörgerät %1 wird verwendet.

Das Modell des erkannten Hörgeräts unterscheidet sich vom Hörgerätemodell des neuesten Datenbankeintrags.</translation>
    </message>
    <message>
        <source>Error: Invalid Model Detected</source>
        <translation>Fehler: Ungültiges Modell erkannt</translation>
    </message>
    <message>
        <source>You must connect a different instrument to %1 side.

Simulating instrument model from most recent database record.

Detected instrument model is not valid for this software version.</source>
        <translation>Schließen Sie %1 ein anderes Hörgerät an.

Das Hörgerätemodell des neuesten Datenbankeintrags wird simuliert.

Das Modell des erkannten Hörgeräts ist für diese Softwareversion nicht gültig.</translation>
    </message>
    <message>
        <source>Error: Invalid Instruments</source>
        <translation>Fehler: Ungültige Hörgeräte</translation>
    </message>
    <message>
        <source>You must connect a different instrument to %1 side.

Unable to proceed with any instruments.

Instrument model from both most recent database record and detected instrument do not exist in this software version.</source>
        <translation>Schließen Sie %1 ein anderes Hörgerät an.

Mit keinem der Hörgeräte kann fortgefahren werden.

Weder das Hörgerätemodell des neuesten Datenbankeintrags noch das des erkannten Hörgeräts ist in dieser Softwareversion vorhanden.</translation>
    </message>
    <message>
        <source>Error: Stored Session Unreadable</source>
        <translation>Fehler: Gespeicherte Sitzung nicht lesbar</translation>
    </message>
    <message>
        <source>The stored session of the %1 side cannot be read completely: the database file is damaged.

Check the instrument&apos;s settings before you use them, and restore the database from a backup.</source>
        <translation>Die gespeicherte Sitzung des Hörgeräts %1 kann nicht vollständig gelesen werden: Die Datenbankdatei ist beschädigt.

Prüfen Sie die Einstellungen des Hörgeräts, bevor Sie sie verwenden, und stellen Sie die Datenbank aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>Another program is using the database. Close that program and try again.</source>
        <translation>Ein anderes Programm verwendet die Datenbank. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database file cannot be written. Check that the file &quot;KrtDb.db&quot; in the data folder and its folder may be written, and try again.</source>
        <translation>In die Datenbankdatei kann nicht geschrieben werden. Prüfen Sie, ob die Datei &quot;KrtDb.db&quot; im Datenordner und dieser Ordner beschreibbar sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database file is damaged. Restore it from a backup.</source>
        <translation>Die Datenbankdatei ist beschädigt. Stellen Sie sie aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The database reported: %1</source>
        <translation>Die Datenbank meldete: %1</translation>
    </message>
    <message>
        <source>A file of this name exists. Choose a name that is not in use.</source>
        <translation>Eine Datei dieses Namens ist vorhanden. Wählen Sie einen Namen, der nicht verwendet wird.</translation>
    </message>
    <message>
        <source>While you were asked, another program stored a session of this client. That session is kept, and the new session is stored beside it.</source>
        <translation>Während Sie gefragt wurden, hat ein anderes Programm eine Sitzung dieses Klienten gespeichert. Diese Sitzung bleibt erhalten, und die neue Sitzung wird daneben gespeichert.</translation>
    </message>
    <message>
        <source>Warning: Start-up Volume Corrected</source>
        <translation>Warnung: Startlautstärke korrigiert</translation>
    </message>
    <message>
        <source>The stored session of the %1 side holds no start-up volume position, and the instrument&apos;s own position %2 lies outside the stored volume control&apos;s settings.

The start-up volume position is now %3.</source>
        <translation>Die gespeicherte Sitzung der Seite %1 enthält keine Startposition der Lautstärke, und die eigene Position %2 des Hörsystems liegt außerhalb der gespeicherten Einstellungen des Lautstärkestellers.

Die Startposition der Lautstärke ist jetzt %3.</translation>
    </message>
    <message>
        <source>The disk that holds the database is full. Make room on it and try again.</source>
        <translation>Der Datenträger der Datenbank ist voll. Schaffen Sie Platz darauf und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the program may not use the file or its folder</source>
        <translation>das Programm darf die Datei oder ihren Ordner nicht verwenden</translation>
    </message>
    <message>
        <source>the folder or the file does not exist</source>
        <translation>der Ordner oder die Datei ist nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>Finalization</name>
    <message>
        <source>Pre-Fitting</source>
        <translation>Voranpassung</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Alle Daten sind mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Die Daten sind NICHT mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Hörgerät verbunden</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Alle Daten sind mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>HG</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Die Daten sind NICHT mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>Hörgerät ist NICHT verbunden.</translation>
    </message>
    <message>
        <source>Demo the level and frequency of the tone used for things like program change and low battery warning.</source>
        <translation>Führt Pegel und Frequenz des Tons vor, der z. B. bei Programmwechsel und schwacher Batterie ertönt.</translation>
    </message>
    <message>
        <source>Play Tone</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Stummschaltung des Hörgeräts aufheben</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Hörgerät stummschalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Configuration Features</source>
        <translation>Konfigurationsmerkmale</translation>
    </message>
    <message>
        <source>Demo the prompts used for things like program change and low battery warning.
Note that voice prompts will be relative in level to the demo tone.</source>
        <translation>Führt die Ansagen vor, die z. B. bei Programmwechsel und schwacher Batterie ertönen.
Sprachansagen sind im Pegel relativ zum Vorführton.</translation>
    </message>
    <message>
        <source>Enable the VC to hear the demo prompts play.

When finished testing the prompts configuration, Permanently Write the chosen settings to the instrument.
</source>
        <translation>Aktivieren Sie den LS-Regler, um die Vorführansagen zu hören.

Schreiben Sie nach dem Test der Ansagekonfiguration die gewählten Einstellungen dauerhaft in das Hörgerät.
</translation>
    </message>
    <message>
        <source>Enable any of the Prompt Modes to hear the demo prompts play.

When finished testing the prompts configuration, Permanently Write the chosen settings to the instrument.
</source>
        <translation>Aktivieren Sie einen der Ansagemodi, um die Vorführansagen zu hören.

Schreiben Sie nach dem Test der Ansagekonfiguration die gewählten Einstellungen dauerhaft in das Hörgerät.
</translation>
    </message>
    <message>
        <source>Enable %1 and Load the settings to the instrument to hear the demo tones play.
</source>
        <translation>Aktivieren Sie %1 und laden Sie die Einstellungen in das Hörgerät, um die Vorführtöne zu hören.
</translation>
    </message>
    <message>
        <source>Helping Message</source>
        <translation>Hilfemeldung</translation>
    </message>
    <message>
        <source>Auto Save Program &amp; VC</source>
        <translation>Programm und LS merken</translation>
    </message>
    <message>
        <source>Auto Save Program</source>
        <translation>Programm merken</translation>
    </message>
    <message>
        <source>Auto Save VC and Program</source>
        <translation>LS und Programm merken</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nicht aktiv</translation>
    </message>
</context>
<context>
    <name>FinalizationScreen</name>
    <message>
        <source>Data transfer to cloud database not successful.

Attempts to send the data again will be made until all data is transferred. This happens on program exit, start, and the next time you press the permanent write button on the Finalization page.

As long as you haven&apos;t received instrument related errors, this fitting is succesful.

You may continue to do new fittings without a problem.</source>
        <translation>Die Übertragung der Daten in die Cloud-Datenbank ist fehlgeschlagen.

Die Daten werden erneut gesendet, bis alle übertragen sind. Dies geschieht beim Beenden und beim Start des Programms und wenn Sie das nächste Mal auf der Seite Abschluss die Schaltfläche zum dauerhaften Schreiben drücken.

Solange Sie keine Fehlermeldungen zum Hörgerät erhalten haben, ist diese Anpassung erfolgreich.

Sie können ohne Probleme weitere Anpassungen vornehmen.</translation>
    </message>
    <message>
        <source>Finalization</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Permanently Write to Instrument And Save to Database</source>
        <translation>Dauerhaft in das Hörgerät schreiben und in der Datenbank speichern</translation>
    </message>
    <message>
        <source>Permanent Write</source>
        <translation>Festschreiben</translation>
    </message>
    <message>
        <source>Store in Database</source>
        <translation>In DB speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Link graphs to perform simultaneous changes to both sides</source>
        <translation>Grafiken koppeln, um beide Seiten gleichzeitig zu ändern</translation>
    </message>
    <message>
        <source>UnLinked</source>
        <translation>Entkoppelt</translation>
    </message>
    <message>
        <source>Unlink graphs to perform separate changes to each side</source>
        <translation>Grafiken entkoppeln, um jede Seite getrennt zu ändern</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
    <message>
        <source>Unlinked</source>
        <translation>Entkoppelt</translation>
    </message>
    <message>
        <source>Loaded, locked and saved to database</source>
        <translation>Geladen, gesperrt und in der Datenbank gespeichert</translation>
    </message>
    <message>
        <source>Writing to the instrument failed</source>
        <translation>Schreiben in das Hörgerät fehlgeschlagen</translation>
    </message>
    <message>
        <source>Loaded and locked</source>
        <translation>Geladen und gesperrt</translation>
    </message>
    <message>
        <source>No instrument written</source>
        <translation>Kein Hörgerät beschrieben</translation>
    </message>
    <message>
        <source>saved to database</source>
        <translation>in der Datenbank gespeichert</translation>
    </message>
    <message>
        <source>nothing saved: no client is selected</source>
        <translation>nichts gespeichert: kein Klient ausgewählt</translation>
    </message>
    <message>
        <source>Saved to database</source>
        <translation>In der Datenbank gespeichert</translation>
    </message>
    <message>
        <source>Saving to database failed</source>
        <translation>Speichern in der Datenbank fehlgeschlagen</translation>
    </message>
    <message>
        <source>saving to database failed</source>
        <translation>Speichern in der Datenbank fehlgeschlagen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Nothing was saved to the database because no client is selected.</source>
        <translation>Es wurde nichts in der Datenbank gespeichert, da kein Klient ausgewählt ist.</translation>
    </message>
    <message>
        <source>The module is not connected to Noah. Data can&apos;t be saved to Noah!</source>
        <translation>Das Modul ist nicht mit Noah verbunden. Die Daten können nicht in Noah gespeichert werden!</translation>
    </message>
    <message>
        <source>Public or private data exceeded the Noah limit.</source>
        <translation>Öffentliche oder private Daten überschreiten die Noah-Grenze.</translation>
    </message>
    <message>
        <source>The format 500 of Noah public data is not validated.</source>
        <translation>Das Format 500 der öffentlichen Noah-Daten ist nicht validiert.</translation>
    </message>
    <message>
        <source>Some error occured while saving data to Noah.</source>
        <translation>Beim Speichern der Daten in Noah ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unknown error occured while saving data to Noah.</source>
        <translation>Beim Speichern der Daten in Noah ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Saving data to Noah failed!</source>
        <translation>Speichern der Daten in Noah fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Can&apos;t save to database!</source>
        <translation>Speichern in der Datenbank nicht möglich!</translation>
    </message>
    <message>
        <source>Can&apos;t save to database because there is no current patient selected.</source>
        <translation>Speichern in der Datenbank nicht möglich, da kein Klient ausgewählt ist.</translation>
    </message>
    <message>
        <source>Error on save!</source>
        <translation>Fehler beim Speichern!</translation>
    </message>
    <message>
        <source>An error ocurred while saving data to database. Saving to database failed!</source>
        <translation>Beim Speichern in der Datenbank ist ein Fehler aufgetreten. Speichern in der Datenbank fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>FreqWearTimes</name>
    <message>
        <source>0.5 to 2</source>
        <translation>0,5 bis 2</translation>
    </message>
    <message>
        <source>2 to 4</source>
        <translation>2 bis 4</translation>
    </message>
    <message>
        <source>4 to 8</source>
        <translation>4 bis 8</translation>
    </message>
    <message>
        <source>8 to 12</source>
        <translation>8 bis 12</translation>
    </message>
    <message>
        <source>12 to 16</source>
        <translation>12 bis 16</translation>
    </message>
    <message>
        <source>16 to 20</source>
        <translation>16 bis 20</translation>
    </message>
    <message>
        <source>50 to 60</source>
        <translation>50 bis 60</translation>
    </message>
    <message>
        <source>60 to 70</source>
        <translation>60 bis 70</translation>
    </message>
    <message>
        <source>70 to 80</source>
        <translation>70 bis 80</translation>
    </message>
    <message>
        <source>Average time per wearing is %1 hours</source>
        <translation>Die mittlere Tragedauer beträgt %1 Stunden</translation>
    </message>
</context>
<context>
    <name>GenericAmp</name>
    <message>
        <source>Right Instrument Refused Values</source>
        <translation>Rechtes Hörgerät hat Werte abgelehnt</translation>
    </message>
    <message>
        <source>Left Instrument Refused Values</source>
        <translation>Linkes Hörgerät hat Werte abgelehnt</translation>
    </message>
    <message>
        <source>The Right instrument did not take these values and keeps its earlier settings:

%1

The Right instrument stays marked as not written; the next write tries these values again.</source>
        <translation>Das rechte Hörgerät hat diese Werte nicht übernommen und behält seine bisherigen Einstellungen:

%1

Das rechte Hörgerät bleibt als nicht geschrieben markiert; der nächste Schreibvorgang versucht diese Werte erneut.</translation>
    </message>
    <message>
        <source>The Left instrument did not take these values and keeps its earlier settings:

%1

The Left instrument stays marked as not written; the next write tries these values again.</source>
        <translation>Das linke Hörgerät hat diese Werte nicht übernommen und behält seine bisherigen Einstellungen:

%1

Das linke Hörgerät bleibt als nicht geschrieben markiert; der nächste Schreibvorgang versucht diese Werte erneut.</translation>
    </message>
    <message>
        <source>Program %1, </source>
        <translation>Programm %1, </translation>
    </message>
    <message>
        <source>AutoFit</source>
        <translation>Autoanpassung</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Wenig Störgeräusch</translation>
    </message>
    <message>
        <source>Moderate Noise</source>
        <translation>Mäßiges Störgeräusch</translation>
    </message>
    <message>
        <source>High Noise</source>
        <translation>Starkes Störgeräusch</translation>
    </message>
    <message>
        <source>Car Noise</source>
        <translation>Im Auto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>MDA Passcode error!</source>
        <translation>MDA-Passcode-Fehler!</translation>
    </message>
    <message>
        <source>Password for Instrument Manufactures Data set to unknown value. Unable to program device fully!
</source>
        <translation>Das Passwort für die Herstellerdaten des Hörgeräts ist auf einen unbekannten Wert gesetzt. Das Gerät kann nicht vollständig programmiert werden!
</translation>
    </message>
    <message>
        <source>Right Instrument Volume Changed</source>
        <translation>Lautstärke des rechten Hörgeräts geändert</translation>
    </message>
    <message>
        <source>Left Instrument Volume Changed</source>
        <translation>Lautstärke des linken Hörgeräts geändert</translation>
    </message>
    <message>
        <source>A new VC Startup value has been loaded to the Right instrument. The volume control is now at the VC start up level.

Read the Right instrument to see the new response.</source>
        <translation>Ein neuer LS-Startwert wurde in das rechte Hörgerät geladen. Der Lautstärkeregler steht jetzt auf der Startposition.

Lesen Sie das rechte Hörgerät aus, um den neuen Frequenzgang zu sehen.</translation>
    </message>
    <message>
        <source>A new VC Startup value has been loaded to the Left instrument. The volume control is now at the VC start up level.

Read the Left instrument to see the new response.</source>
        <translation>Ein neuer LS-Startwert wurde in das linke Hörgerät geladen. Der Lautstärkeregler steht jetzt auf der Startposition.

Lesen Sie das linke Hörgerät aus, um den neuen Frequenzgang zu sehen.</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Schreibe in das Hörgerät...</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Program %1</source>
        <comment>which program (using a number in place of %1)</comment>
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>Auto Telecoil</source>
        <translation>Auto-T-Spule</translation>
    </message>
    <message>
        <source>Error: Different Instrument Detected</source>
        <translation>Fehler: Anderes Hörgerät erkannt</translation>
    </message>
    <message>
        <source>Connected instrument is different than this fitting session started with.

To fit a different instrument you must first click &quot;Detect&quot; on the Instrument Selection page.</source>
        <translation>Das angeschlossene Hörgerät ist ein anderes als zu Beginn dieser Anpasssitzung.

Um ein anderes Hörgerät anzupassen, klicken Sie zuerst auf der Seite Hörgeräteauswahl auf &quot;Erkennen&quot;.</translation>
    </message>
    <message>
        <source>The audiogram cannot be fitted to: nothing was fitted.</source>
        <translation>Das Audiogramm kann nicht angepasst werden: Es wurde nichts angepasst.</translation>
    </message>
    <message>
        <source>No air-conduction audiogram has been entered for the left ear. Enter the audiogram before the quick fit.</source>
        <translation>Für das linke Ohr wurde kein Luftleitungsaudiogramm eingegeben. Geben Sie das Audiogramm vor der Schnellanpassung ein.</translation>
    </message>
    <message>
        <source>No air-conduction audiogram has been entered for the right ear. Enter the audiogram before the quick fit.</source>
        <translation>Für das rechte Ohr wurde kein Luftleitungsaudiogramm eingegeben. Geben Sie das Audiogramm vor der Schnellanpassung ein.</translation>
    </message>
    <message>
        <source>No Audiogram</source>
        <translation>Kein Audiogramm</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Was unable to reconnect to the NL2 library (DLL). Unable to do autofit with NL2!</source>
        <translation>Die Verbindung zur NL2-Bibliothek (DLL) konnte nicht wiederhergestellt werden. Eine Autoanpassung mit NL2 ist nicht möglich!</translation>
    </message>
    <message>
        <source>No aid type found for this device. Assuming BTE for NL2 calculations.</source>
        <translation>Für dieses Gerät wurde keine Bauform gefunden. Für die NL2-Berechnung wird HdO angenommen.</translation>
    </message>
    <message>
        <source>No matching aid type for this device. Assuming BTE for NL2 calculations.</source>
        <translation>Für dieses Gerät gibt es keine passende Bauform. Für die NL2-Berechnung wird HdO angenommen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t load config file. Make sure it&apos;s present, and valid.</source>
        <translation>Die Konfigurationsdatei kann nicht geladen werden. Stellen Sie sicher, dass sie vorhanden und gültig ist.</translation>
    </message>
    <message>
        <source>Left Instrument Power On Program Changed</source>
        <translation>Einschaltprogramm des linken Hörgeräts geändert</translation>
    </message>
    <message>
        <source>Right Instrument Power On Program Changed</source>
        <translation>Einschaltprogramm des rechten Hörgeräts geändert</translation>
    </message>
    <message>
        <source>Left Instrument Volume Control Step Changed</source>
        <translation>LS-Schrittweite des linken Hörgeräts geändert</translation>
    </message>
    <message>
        <source>Right Instrument Volume Control Step Changed</source>
        <translation>LS-Schrittweite des rechten Hörgeräts geändert</translation>
    </message>
    <message>
        <source>The Left instrument&apos;s volume control steps by 1, 2 or 3 dB in the mode chosen. The step of %1 it was given is not one of them: the Left instrument now steps by %2.

Choose another step on the Finalization page if needed.</source>
        <translation>Der Lautstärkeregler des linken Hörgeräts regelt im gewählten Modus in Schritten von 1, 2 oder 3 dB. Die übergebene Schrittweite von %1 gehört nicht dazu: Das linke Hörgerät regelt jetzt in Schritten von %2.

Wählen Sie bei Bedarf auf der Seite Abschluss eine andere Schrittweite.</translation>
    </message>
    <message>
        <source>The Right instrument&apos;s volume control steps by 1, 2 or 3 dB in the mode chosen. The step of %1 it was given is not one of them: the Right instrument now steps by %2.

Choose another step on the Finalization page if needed.</source>
        <translation>Der Lautstärkeregler des rechten Hörgeräts regelt im gewählten Modus in Schritten von 1, 2 oder 3 dB. Die übergebene Schrittweite von %1 gehört nicht dazu: Das rechte Hörgerät regelt jetzt in Schritten von %2.

Wählen Sie bei Bedarf auf der Seite Abschluss eine andere Schrittweite.</translation>
    </message>
    <message>
        <source>The Left instrument powers on only with one of its regular programs. Program %1, the power-on program chosen, is not one of them: the Left instrument now powers on with program %2.

Choose another power-on program on the Finalization page if needed.</source>
        <translation>Das linke Hörgerät startet nur mit einem seiner regulären Programme. Programm %1, das gewählte Einschaltprogramm, gehört nicht dazu: Das linke Hörgerät startet jetzt mit Programm %2.

Wählen Sie bei Bedarf auf der Seite Abschluss ein anderes Einschaltprogramm.</translation>
    </message>
    <message>
        <source>The Right instrument powers on only with one of its regular programs. Program %1, the power-on program chosen, is not one of them: the Right instrument now powers on with program %2.

Choose another power-on program on the Finalization page if needed.</source>
        <translation>Das rechte Hörgerät startet nur mit einem seiner regulären Programme. Programm %1, das gewählte Einschaltprogramm, gehört nicht dazu: Das rechte Hörgerät startet jetzt mit Programm %2.

Wählen Sie bei Bedarf auf der Seite Abschluss ein anderes Einschaltprogramm.</translation>
    </message>
</context>
<context>
    <name>Instrument</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You must use a battery when programming this device.</source>
        <translation>Verwenden Sie beim Programmieren dieses Geräts eine Batterie.</translation>
    </message>
    <message>
        <source>Communicating with database...</source>
        <translation>Verbindung mit der Datenbank...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Alle Daten sind mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Die Daten sind NICHT mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Hörgerät verbunden</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Alle Daten sind mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>HG</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Die Daten sind NICHT mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>Hörgerät ist NICHT verbunden.</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Stummschaltung des Hörgeräts aufheben</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Hörgerät stummschalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>No Instruments</source>
        <translation>Keine Hörgeräte</translation>
    </message>
    <message>
        <source>No Insts</source>
        <translation>Keine HG</translation>
    </message>
    <message>
        <source>Detect any connected instruments and read their serial number and model information</source>
        <translation>Angeschlossene Hörgeräte erkennen und deren Seriennummer und Modell lesen</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Get Programs from Database</source>
        <translation>Programme aus der Datenbank holen</translation>
    </message>
    <message>
        <source>Read DB</source>
        <translation>DB lesen</translation>
    </message>
    <message>
        <source>&lt;center&gt; &lt;i&gt;(No Description Provided)&lt;/i&gt; &lt;/center&gt;</source>
        <translation>&lt;center&gt; &lt;i&gt;(Keine Beschreibung vorhanden)&lt;/i&gt; &lt;/center&gt;</translation>
    </message>
    <message>
        <source>Instrument Page</source>
        <comment>Instrument Screen</comment>
        <translation>Hörgeräteseite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Unknown tube types read from both left and right instruments. 

Make the correct tube and/or tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Von beiden Hörgeräten wurden unbekannte Schlauchtypen gelesen.

Wählen Sie vor dem Fortfahren auf der Seite Voranpassung den richtigen Schlauch und/oder Schirm, damit die Anpassung genau ist.
</translation>
    </message>
    <message>
        <source>Unknown tube type read from left instrument. 

Make the correct tube and/or tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Vom linken Hörgerät wurde ein unbekannter Schlauchtyp gelesen.

Wählen Sie vor dem Fortfahren auf der Seite Voranpassung den richtigen Schlauch und/oder Schirm, damit die Anpassung genau ist.
</translation>
    </message>
    <message>
        <source>Unknown tube type read from right instrument. 

Make the correct tube and/or tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Vom rechten Hörgerät wurde ein unbekannter Schlauchtyp gelesen.

Wählen Sie vor dem Fortfahren auf der Seite Voranpassung den richtigen Schlauch und/oder Schirm, damit die Anpassung genau ist.
</translation>
    </message>
    <message>
        <source>Warning! Select Tube and Tip Type</source>
        <translation>Warnung! Schlauch- und Schirmtyp wählen</translation>
    </message>
    <message>
        <source>Unknown tube type read from cloud database. 

Make the correct tube and/or tip type tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Aus der Cloud-Datenbank wurde ein unbekannter Schlauchtyp gelesen.

Wählen Sie vor dem Fortfahren auf der Seite Voranpassung den richtigen Schlauch und/oder Schirm, damit die Anpassung genau ist.
</translation>
    </message>
    <message>
        <source>Unknown tube and tip types read from cloud database. 

Make the correct tube and/or tip type tip selections on the PreFitting page before proceeding, to ensure an accurate fitting.
</source>
        <translation>Aus der Cloud-Datenbank wurden unbekannte Schlauch- und Schirmtypen gelesen.

Wählen Sie vor dem Fortfahren auf der Seite Voranpassung den richtigen Schlauch und/oder Schirm, damit die Anpassung genau ist.
</translation>
    </message>
    <message>
        <source>Warning!  Select Tube and Tip Type</source>
        <translation>Warnung! Schlauch- und Schirmtyp wählen</translation>
    </message>
    <message>
        <source>Instrument Detection in Progress...</source>
        <translation>Hörgeräteerkennung läuft...</translation>
    </message>
    <message>
        <source>Detection Results...</source>
        <translation>Ergebnisse der Erkennung...</translation>
    </message>
    <message>
        <source>No instruments detected.
</source>
        <translation>Keine Hörgeräte erkannt.
</translation>
    </message>
    <message>
        <source>No programmer connected or wrong programmer type selected.

</source>
        <translation>Kein Programmiergerät angeschlossen oder falscher Programmiergerätetyp gewählt.

</translation>
    </message>
    <message>
        <source>Left detect found no programmer connected or wrong programmer type selected.

</source>
        <translation>Links wurde kein Programmiergerät gefunden oder ein falscher Programmiergerätetyp gewählt.

</translation>
    </message>
    <message>
        <source>Right detect found no programmer connected or wrong programmer type selected.

</source>
        <translation>Rechts wurde kein Programmiergerät gefunden oder ein falscher Programmiergerätetyp gewählt.

</translation>
    </message>
    <message>
        <source>Left instrument cannot be used with this version of fitting software.
It is programmed for a different manufacturer.

</source>
        <translation>Das linke Hörgerät kann mit dieser Version der Anpasssoftware nicht verwendet werden.
Es ist für einen anderen Hersteller programmiert.

</translation>
    </message>
    <message>
        <source>Right instrument cannot be used with this version of fitting software.
It is programmed for a different manufacturer.

</source>
        <translation>Das rechte Hörgerät kann mit dieser Version der Anpasssoftware nicht verwendet werden.
Es ist für einen anderen Hersteller programmiert.

</translation>
    </message>
    <message>
        <source>Left instrument cannot be used with this version of fitting software.
It is programmed with Model ID not compatible with these products.

</source>
        <translation>Das linke Hörgerät kann mit dieser Version der Anpasssoftware nicht verwendet werden.
Seine Modellkennung ist mit diesen Produkten nicht kompatibel.

</translation>
    </message>
    <message>
        <source>Right instrument cannot be used with this version of fitting software.
It is programmed with Model ID not compatible with these products.

</source>
        <translation>Das rechte Hörgerät kann mit dieser Version der Anpasssoftware nicht verwendet werden.
Seine Modellkennung ist mit diesen Produkten nicht kompatibel.

</translation>
    </message>
    <message>
        <source>Left and Right </source>
        <translation>Links und rechts </translation>
    </message>
    <message>
        <source>Left </source>
        <translation>Links </translation>
    </message>
    <message>
        <source>Right </source>
        <translation>Rechts </translation>
    </message>
    <message>
        <source>intermittent communication detected.

Check instrument connections, and verify the Hipro is using a supported COM port (1 through 4) then run the Hipro Configuration software. Consult the Hipro documentation on how to change the COM port.</source>
        <translation>– unterbrochene Kommunikation erkannt.

Prüfen Sie die Verbindungen der Hörgeräte und ob der Hipro einen unterstützten COM-Anschluss (1 bis 4) nutzt, und starten Sie dann die Hipro-Konfigurationssoftware. Wie der COM-Anschluss geändert wird, steht in der Hipro-Dokumentation.</translation>
    </message>
    <message>
        <source>intermittent communication detected.

Check instrument connections.</source>
        <translation>– unterbrochene Kommunikation erkannt.

Prüfen Sie die Verbindungen der Hörgeräte.</translation>
    </message>
    <message>
        <source>Helping Message: Reminder</source>
        <translation>Hilfemeldung: Erinnerung</translation>
    </message>
    <message>
        <source>Make the correct tube and/or tip type selections on the Prefitting page for every fitting session, to ensure an accurate fitting.
</source>
        <translation>Wählen Sie bei jeder Anpasssitzung auf der Seite Voranpassung den richtigen Schlauch- und/oder Schirmtyp, damit die Anpassung genau ist.
</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>Cannot proceed with fitting. The sides have different amplifier types.

Instrument models can be different between sides, however both instruments must be the same type of amplifier.</source>
        <translation>Die Anpassung kann nicht fortgesetzt werden. Die Seiten haben unterschiedliche Verstärkertypen.

Die Modelle dürfen je Seite verschieden sein, beide Hörgeräte müssen aber denselben Verstärkertyp haben.</translation>
    </message>
    <message>
        <source>Instrument Configuration in Progress...</source>
        <translation>Hörgerätekonfiguration läuft...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Reprogram instrument</source>
        <translation>Hörgerät umprogrammieren</translation>
    </message>
    <message>
        <source>Reprogram the instrument</source>
        <translation>Das Hörgerät umprogrammieren</translation>
    </message>
    <message>
        <source>This will reprogram the instrument with a new model.  After that you will need to press detect to use it.

Are you sure you want to reprogram the instrument? </source>
        <translation>Dadurch wird das Hörgerät mit einem neuen Modell umprogrammiert. Danach müssen Sie auf Erkennen klicken, um es zu verwenden.

Möchten Sie das Hörgerät wirklich umprogrammieren? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No Instrument</source>
        <translation>Kein Hörgerät</translation>
    </message>
    <message>
        <source>Reprogramming instrument finished</source>
        <translation>Umprogrammierung des Hörgeräts abgeschlossen</translation>
    </message>
    <message>
        <source>Reprogramming instrument failed</source>
        <translation>Umprogrammierung des Hörgeräts fehlgeschlagen</translation>
    </message>
    <message>
        <source>The instrument was not reprogrammed: the new model is not stored in it.

Check the instrument and the programmer, press detect, then reprogram again.</source>
        <translation>Das Hörgerät wurde nicht umprogrammiert: Das neue Modell ist nicht darin gespeichert.

Prüfen Sie das Hörgerät und das Programmiergerät, klicken Sie auf Erkennen und programmieren Sie dann erneut um.</translation>
    </message>
    <message>
        <source>Warning: RIGHT side mismatched parameters</source>
        <translation>Warnung: Abweichende Parameter RECHTS</translation>
    </message>
    <message>
        <source>Viewing parameters from Right instrument.

Parameters in Right instrument don&apos;t match parameters from the most recent session in the database for this client.

You may load database sessions from the file menu.</source>
        <translation>Es werden die Parameter des rechten Hörgeräts angezeigt.

Die Parameter im rechten Hörgerät stimmen nicht mit der letzten Sitzung dieses Klienten in der Datenbank überein.

Sitzungen aus der Datenbank können Sie über das Menü Datei laden.</translation>
    </message>
    <message>
        <source>Warning: LEFT side mismatched parameters</source>
        <translation>Warnung: Abweichende Parameter LINKS</translation>
    </message>
    <message>
        <source>Viewing parameters from LEFT instrument.

Parameters in Left instrument don&apos;t match parameters from the most recent session in the database for this client.

You may load database sessions from the file menu.</source>
        <translation>Es werden die Parameter des LINKEN Hörgeräts angezeigt.

Die Parameter im linken Hörgerät stimmen nicht mit der letzten Sitzung dieses Klienten in der Datenbank überein.

Sitzungen aus der Datenbank können Sie über das Menü Datei laden.</translation>
    </message>
    <message>
        <source>
The ZO-301 box is connected at %1, but this user may not open it (%2).
Add the user to the dialout group (sudo adduser $USER dialout), then log in again.
</source>
        <translation>
Die ZO-301-Box ist an %1 angeschlossen, aber dieser Benutzer darf sie nicht öffnen (%2).
Fügen Sie den Benutzer der Gruppe dialout hinzu (sudo adduser $USER dialout) und melden Sie sich neu an.
</translation>
    </message>
    <message>
        <source>
The USB programmer is connected at %1, but this user may not open it (%2).
Install the udev rule 60-krt.rules as the README says, then plug the programmer in again.
</source>
        <translation>
Das USB-Programmiergerät ist an %1 angeschlossen, aber dieser Benutzer darf es nicht öffnen (%2).
Installieren Sie die udev-Regel 60-krt.rules wie im README beschrieben und stecken Sie das Programmiergerät neu ein.
</translation>
    </message>
    <message>
        <source>Warning!  Check Internet Connection</source>
        <translation>Warnung!  Internetverbindung prüfen</translation>
    </message>
    <message>
        <source>TQM is unable to connect to the cloud database.  Check your internet connection, and detect the instruments again.

Or, you may proceed with the fitting and the data will be sent to the database once connection is restored.</source>
        <translation>TQM kann keine Verbindung zur Cloud-Datenbank herstellen.  Prüfen Sie Ihre Internetverbindung und erkennen Sie die Hörsysteme erneut.

Sie können die Anpassung auch fortsetzen; die Daten werden an die Datenbank gesendet, sobald die Verbindung wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Switch the hearing aid to the other side of the programmer, or press OK if you want to continue with the current set up.</source>
        <translation>Schließen Sie das Hörsystem an der anderen Seite des Programmiergeräts an, oder drücken Sie OK, um mit der jetzigen Anordnung fortzufahren.</translation>
    </message>
    <message>
        <source>The database indicates that the left hearing aid was previously programmed for the right ear.</source>
        <translation>Laut Datenbank wurde das linke Hörsystem zuvor für das rechte Ohr programmiert.</translation>
    </message>
    <message>
        <source>The database indicates that the right hearing aid was previously programmed for the left ear.</source>
        <translation>Laut Datenbank wurde das rechte Hörsystem zuvor für das linke Ohr programmiert.</translation>
    </message>
    <message>
        <source>The driver library
%1
cannot be loaded: %2.

Instruments of this family cannot be read, written or tuned until the library is replaced and the program is started again.</source>
        <translation>Die Treiberbibliothek
%1
kann nicht geladen werden: %2.

Hörsysteme dieser Familie können erst gelesen, geschrieben oder angepasst werden, wenn die Bibliothek ersetzt und das Programm neu gestartet ist.</translation>
    </message>
    <message>
        <source>Reason given by the driver: %1
</source>
        <translation>Vom Treiber genannter Grund: %1
</translation>
    </message>
    <message>
        <source>Left detect, reason given by the driver: %1
</source>
        <translation>Linke Erkennung, vom Treiber genannter Grund: %1
</translation>
    </message>
    <message>
        <source>Right detect, reason given by the driver: %1
</source>
        <translation>Rechte Erkennung, vom Treiber genannter Grund: %1
</translation>
    </message>
    <message>
        <source>Driver library</source>
        <translation>Treiberbibliothek</translation>
    </message>
</context>
<context>
    <name>InstrumentReplacement</name>
    <message>
        <source>Instrument Replacement</source>
        <translation>Hörgeräteaustausch</translation>
    </message>
    <message>
        <source>The detected instruments are different than the instruments in the session you have opened.</source>
        <translation>Die erkannten Hörgeräte unterscheiden sich von denen der geöffneten Sitzung.</translation>
    </message>
    <message>
        <source>Select how you want to handle this situation.</source>
        <translation>Wählen Sie, wie damit umgegangen werden soll.</translation>
    </message>
    <message>
        <source>Right Ear</source>
        <translation>Rechtes Ohr</translation>
    </message>
    <message>
        <source>Use instrument settings.</source>
        <translation>Hörgerät verwenden.</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Use session settings.</source>
        <translation>Sitzung verwenden.</translation>
    </message>
    <message>
        <source>Warning: Instrument settings will be overwritten.</source>
        <translation>Achtung: Die Hörgerätedaten werden überschrieben.</translation>
    </message>
    <message>
        <source>Left Ear</source>
        <translation>Linkes Ohr</translation>
    </message>
    <message>
        <source>Ear</source>
        <translation>Ohr</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The %1 Ear instrument is different than the instrument in the session you have opened.</source>
        <translation>Das Hörgerät am Ohr %1 unterscheidet sich von dem der geöffneten Sitzung.</translation>
    </message>
</context>
<context>
    <name>InstrumentSelector</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Model Link</source>
        <translation>Modellverknüpfung</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Thin tube</source>
        <translation>Dünnschlauch</translation>
    </message>
    <message>
        <source>Earhook</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Fitting  Range</source>
        <translation>Anpassbereich</translation>
    </message>
</context>
<context>
    <name>LoadSessionData</name>
    <message>
        <source>Retrieving instrument data from cloud database...</source>
        <translation>Hörgerätedaten werden aus der Cloud-Datenbank abgerufen...</translation>
    </message>
    <message>
        <source>Select fitting session</source>
        <translation>Anpasssitzung wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select fitting session to load.</source>
        <translation>Zu ladende Anpasssitzung wählen.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Retrieving instrument data from database...</source>
        <translation>Hörgerätedaten werden aus der Datenbank abgerufen...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fitting Software is already running.</source>
        <translation>Die Anpasssoftware läuft bereits.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Retrieve data error</source>
        <translation>Fehler beim Abrufen der Daten</translation>
    </message>
    <message>
        <source>Some error with cloud database - no connection established. Unable to complete your request.</source>
        <translation>Fehler mit der Cloud-Datenbank: Es wurde keine Verbindung hergestellt. Ihre Anfrage kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Hinweis!</translation>
    </message>
    <message>
        <source>Database record for %1 simulated instrument indicates it was fit on the %2.

You may view it on this side with no issues.</source>
        <translation>Laut Datenbankeintrag wurde das simulierte Hörgerät (%1) auf der Seite %2 angepasst.

Sie können es ohne Probleme auf dieser Seite ansehen.</translation>
    </message>
    <message>
        <source>Retrieve data results</source>
        <translation>Ergebnisse des Datenabrufs</translation>
    </message>
    <message>
        <source>No past fitting session data found in cloud database for serial number %1</source>
        <translation>In der Cloud-Datenbank wurden keine früheren Anpassungssitzungen für die Seriennummer %1 gefunden</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Klient</translation>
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
        <translation>Audiogramm</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Hearing Instrument</source>
        <translation>Hörgerät</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Hörgerät</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Prefitting</source>
        <translation>Voranpassung</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Feinanpassung</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Counseling</source>
        <translation>Beratung</translation>
    </message>
    <message>
        <source>Adviser</source>
        <translation>Berater</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Data log</source>
        <translation>Datenprotokoll</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Finalization</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Seite</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>DEBUG: Select Theme</source>
        <translation>DEBUG: Design wählen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmiergerät</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Database Backup</source>
        <translation>Datenbanksicherung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Software</source>
        <translation>Über die Software</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Open Session</source>
        <translation>Sitzung ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save Session</source>
        <translation>Sitzung &amp;speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>Dr&amp;uckvorschau</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Icy</source>
        <translation>Eisblau</translation>
    </message>
    <message>
        <source>Blue Glass</source>
        <translation>Blauglas</translation>
    </message>
    <message>
        <source>Red Velvet</source>
        <translation>Roter Samt</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Undo Stack</source>
        <translation>Rückgängig-Liste</translation>
    </message>
    <message>
        <source>Ctrl+Shift+U</source>
        <translation>Ctrl+Shift+U</translation>
    </message>
    <message>
        <source>Client Information</source>
        <translation>Klienteninformationen</translation>
    </message>
    <message>
        <source>Audiogram Information</source>
        <translation>Audiogramminformationen</translation>
    </message>
    <message>
        <source>Instrument Selection</source>
        <translation>Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>Select which device to work with</source>
        <translation>Wählen Sie das zu bearbeitende Gerät</translation>
    </message>
    <message>
        <source>Pre Fitting</source>
        <translation>Voranpassung</translation>
    </message>
    <message>
        <source>Preliminary configuration settings</source>
        <translation>Erste Konfigurationseinstellungen</translation>
    </message>
    <message>
        <source>Fitting of the instrument</source>
        <translation>Anpassung des Hörgeräts</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Feineinstellungen</translation>
    </message>
    <message>
        <source>Make adjustments based on patient feedback</source>
        <translation>Einstellungen nach den Rückmeldungen des Klienten vornehmen</translation>
    </message>
    <message>
        <source>Data Logging</source>
        <translation>Datenprotokollierung</translation>
    </message>
    <message>
        <source>View information logged by the instrument</source>
        <translation>Vom Hörgerät protokollierte Informationen anzeigen</translation>
    </message>
    <message>
        <source>Finish the fitting session</source>
        <translation>Die Anpasssitzung abschließen</translation>
    </message>
    <message>
        <source>GrueBleen</source>
        <translation>GrueBleen</translation>
    </message>
    <message>
        <source>High Tech</source>
        <translation>Hightech</translation>
    </message>
    <message>
        <source>Varnell</source>
        <translation>Varnell</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Import single client</source>
        <translation>Einzelnen Klienten importieren</translation>
    </message>
    <message>
        <source>Export current client</source>
        <translation>Aktuellen Klienten exportieren</translation>
    </message>
    <message>
        <source>Prev Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Save &amp;New Session</source>
        <translation>Als &amp;neue Sitzung speichern</translation>
    </message>
    <message>
        <source>Import PWL database</source>
        <translation>PWL-Datenbank importieren</translation>
    </message>
    <message>
        <source>Revision History</source>
        <translation>Versionsgeschichte</translation>
    </message>
    <message>
        <source>About Instruments</source>
        <translation>Über die Hörgeräte</translation>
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
        <translation>Datenbankdateien (*.db *.DB *.dbf)</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>No file selected for import.</source>
        <translation>Keine Datei zum Importieren gewählt.</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Datenbank wählen</translation>
    </message>
    <message>
        <source>Error: Backup was unsuccessful</source>
        <translation>Fehler: Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>No file selected for backup</source>
        <translation>Keine Datei für die Sicherung gewählt</translation>
    </message>
    <message>
        <source>Database Restore...</source>
        <translation>Datenbank wiederherstellen...</translation>
    </message>
    <message>
        <source>THIS ACTION WILL OVERWRITE YOUR CURRENT DATABASE!

If you don&apos;t want to lose the current data, you should back up your current database first.Are you sure you want to import a database now?</source>
        <translation>DIESE AKTION ÜBERSCHREIBT IHRE AKTUELLE DATENBANK!

Wenn Sie die aktuellen Daten nicht verlieren möchten, sichern Sie zuerst Ihre aktuelle Datenbank. Möchten Sie jetzt wirklich eine Datenbank importieren?</translation>
    </message>
    <message>
        <source>Warning...</source>
        <translation>Warnung...</translation>
    </message>
    <message>
        <source>You are in the middle of a session...you will lose the current unsaved data!

Continue import?</source>
        <translation>Sie befinden sich mitten in einer Sitzung... die aktuellen ungespeicherten Daten gehen verloren!

Import fortsetzen?</translation>
    </message>
    <message>
        <source>Restore Database</source>
        <translation>Datenbank wiederherstellen</translation>
    </message>
    <message>
        <source>Database Files backups (*.db *.DB *.back)</source>
        <translation>Datenbanksicherungen (*.db *.DB *.back)</translation>
    </message>
    <message>
        <source>Error: Restore was unsuccessful</source>
        <translation>Fehler: Wiederherstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>No file selected for restore</source>
        <translation>Keine Datei für die Wiederherstellung gewählt</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Import client data</source>
        <translation>Klientendaten importieren</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Error: You didn&apos;t select a client</source>
        <translation>Fehler: Sie haben keinen Klienten gewählt</translation>
    </message>
    <message>
        <source>Please select client first</source>
        <translation>Bitte wählen Sie zuerst einen Klienten</translation>
    </message>
    <message>
        <source>Export client data</source>
        <translation>Klientendaten exportieren</translation>
    </message>
    <message>
        <source>The client file %1 cannot be written.</source>
        <translation>Die Klientendatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>PWL Database Import...</source>
        <translation>PWL-Datenbankimport...</translation>
    </message>
    <message>
        <source>THIS ACTION WILL MERGE DATA INTO YOUR CURRENT DATABASE!

For safety, you should back up your current database first.

Are you sure you want to import a database now?</source>
        <translation>DIESE AKTION FÜHRT DATEN IN IHRE AKTUELLE DATENBANK ZUSAMMEN!

Sichern Sie zur Sicherheit zuerst Ihre aktuelle Datenbank.

Möchten Sie jetzt wirklich eine Datenbank importieren?</translation>
    </message>
    <message>
        <source>Import Database from PWL</source>
        <translation>Datenbank aus PWL importieren</translation>
    </message>
    <message>
        <source>Database Files (*.mdb)</source>
        <translation>Datenbankdateien (*.mdb)</translation>
    </message>
    <message>
        <source>Importing from PWL database...</source>
        <translation>Import aus der PWL-Datenbank...</translation>
    </message>
    <message>
        <source>Unable to import the database: %1</source>
        <translation>Die Datenbank kann nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Only %1 of the %2 clients of %3 could be imported; nothing of the others was stored.</source>
        <translation>Nur %1 der %2 Klienten von %3 konnten importiert werden; von den übrigen wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Client information and their audiograms have been imported. Fitting sessions are not compatible between databases. When you detect the client&apos;s instruments you will have the results of the last fitting session.</source>
        <translation>Klienteninformationen und deren Audiogramme wurden importiert. Anpasssitzungen sind zwischen Datenbanken nicht kompatibel. Wenn Sie die Hörgeräte des Klienten erkennen, erhalten Sie die Ergebnisse der letzten Anpasssitzung.</translation>
    </message>
    <message>
        <source>%1 Are you sure you want to exit the application?</source>
        <translation>%1 Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1 Do you want to save the data before you exit the application?</source>
        <translation>%1 Möchten Sie die Daten vor dem Beenden der Anwendung speichern?</translation>
    </message>
    <message>
        <source>Warning!  Check Internet Connection</source>
        <translation>Warnung! Internetverbindung prüfen</translation>
    </message>
    <message>
        <source>TQM is unable to connect to the cloud database.  Check your internet connection, and detect the instruments again.

Or, you may proceed with the fitting and the data will be sent to the database once connection is restored.</source>
        <translation>TQM kann keine Verbindung zur Cloud-Datenbank herstellen. Prüfen Sie Ihre Internetverbindung und erkennen Sie die Hörgeräte erneut.

Oder fahren Sie mit der Anpassung fort; die Daten werden an die Datenbank gesendet, sobald die Verbindung wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>No saved sessions found.</source>
        <translation>Keine gespeicherten Sitzungen gefunden.</translation>
    </message>
    <message>
        <source>Session must first be saved.</source>
        <translation>Die Sitzung muss zuerst gespeichert werden.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Patient Selection</source>
        <translation>Klientenauswahl</translation>
    </message>
    <message>
        <source>Aud</source>
        <translation>Audiogr.</translation>
    </message>
    <message>
        <source>Hearing Instrument Selection</source>
        <translation>Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>PreFitting</source>
        <translation>Voranpassung</translation>
    </message>
    <message>
        <source>PreFit</source>
        <translation>Vorans.</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Advise</source>
        <translation>Beraten</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>Datenprotokoll</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Size = %1 x %2</source>
        <translation>Größe = %1 x %2</translation>
    </message>
    <message>
        <source>Fitting Software Revision History</source>
        <translation>Versionsgeschichte der Anpasssoftware</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source> firmware version: </source>
        <translation> Firmware-Version: </translation>
    </message>
    <message>
        <source>No instruments detected.</source>
        <translation>Keine Hörgeräte erkannt.</translation>
    </message>
    <message>
        <source>You chose to go to the %1.  Do you want to:</source>
        <comment>You chose to go to the Instrument Page.  Do you want to:</comment>
        <translation>Sie möchten zur %1 wechseln. Möchten Sie:</translation>
    </message>
    <message>
        <source>Save to instrument(s)</source>
        <translation>In Hörgerät(e) speichern</translation>
    </message>
    <message>
        <source>Save to Database [and permanently to instrument(s)]</source>
        <translation>In der Datenbank speichern [und dauerhaft in Hörgerät(e)]</translation>
    </message>
    <message>
        <source>Save to Database</source>
        <translation>In der Datenbank speichern</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Save Your Data</source>
        <translation>Ihre Daten speichern</translation>
    </message>
    <message>
        <source>Proceed without Saving</source>
        <translation>Ohne Speichern fortfahren</translation>
    </message>
    <message>
        <source>Session saved</source>
        <translation>Sitzung gespeichert</translation>
    </message>
    <message>
        <source>Saving instrument data in Progress...</source>
        <translation>Hörgerätedaten werden gespeichert...</translation>
    </message>
    <message>
        <source>Warning: Left Side Muted</source>
        <translation>Warnung: Linke Seite stummgeschaltet</translation>
    </message>
    <message>
        <source>Warning: Right Side Muted</source>
        <translation>Warnung: Rechte Seite stummgeschaltet</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have disabled the volume control.

Before unmuting, if needed reduce the &quot;Overall gain&quot; on the Tuning page to the desired level.
</source>
        <translation>Das Hörgerät wurde stummgeschaltet, weil Sie den Lautstärkeregler deaktiviert haben.

Verringern Sie vor dem Aufheben der Stummschaltung bei Bedarf die &quot;Gesamtverstärkung&quot; auf der Seite Feinanpassung auf den gewünschten Wert.
</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have changed the volume control settings.

Before unmuting, set the volume to the desired level using the volume control on the instrument while viewing the VC Indicator and clicking &quot;Read&quot;.
</source>
        <translation>Das Hörgerät wurde stummgeschaltet, weil Sie die Einstellungen des Lautstärkereglers geändert haben.

Stellen Sie vor dem Aufheben der Stummschaltung die gewünschte Lautstärke mit dem Lautstärkeregler am Hörgerät ein, während Sie die LS-Anzeige beobachten und auf &quot;Lesen&quot; klicken.
</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have disabled the volume control.

Before unmuting, if needed reduce the &quot;Overall gain&quot; on the Tuning page to the desired level and write changes to instrument.
</source>
        <translation>Das Hörgerät wurde stummgeschaltet, weil Sie den Lautstärkeregler deaktiviert haben.

Verringern Sie vor dem Aufheben der Stummschaltung bei Bedarf die &quot;Gesamtverstärkung&quot; auf der Seite Feinanpassung auf den gewünschten Wert und schreiben Sie die Änderungen in das Hörgerät.
</translation>
    </message>
    <message>
        <source>The instrument has been muted because you have changed the volume control settings.

Once written to the instrument and before unmuting, set the volume to the desired level using the volume control on the instrument while viewing the VC Indicator and clicking &quot;Read&quot;.
</source>
        <translation>Das Hörgerät wurde stummgeschaltet, weil Sie die Einstellungen des Lautstärkereglers geändert haben.

Stellen Sie nach dem Schreiben in das Hörgerät und vor dem Aufheben der Stummschaltung die gewünschte Lautstärke mit dem Lautstärkeregler am Hörgerät ein, während Sie die LS-Anzeige beobachten und auf &quot;Lesen&quot; klicken.
</translation>
    </message>
    <message>
        <source>Helping Message</source>
        <translation>Hilfemeldung</translation>
    </message>
    <message>
        <source>Set the Volume Control on the instrument to the Reserve Gain position (red dashed line) for accurate display in the fitting software.


Note: You must click Read after adjusting the Volume Control for the actual position to show in Fitting Software.</source>
        <translation>Stellen Sie den Lautstärkeregler am Hörgerät auf die Position der Reserveverstärkung (rote gestrichelte Linie), damit die Anpasssoftware genau anzeigt.


Hinweis: Klicken Sie nach dem Verstellen des Lautstärkereglers auf Lesen, damit die tatsächliche Position in der Anpasssoftware erscheint.</translation>
    </message>
    <message>
        <source>After disconnecting, use the controls on the instrument to select the desired program and volume control settings.</source>
        <translation>Wählen Sie nach dem Trennen mit den Bedienelementen am Hörgerät das gewünschte Programm und die gewünschte Lautstärke.</translation>
    </message>
    <message>
        <source>Patient Selection Page</source>
        <translation>Seite Klientenauswahl</translation>
    </message>
    <message>
        <source>Patient Audiogram Page</source>
        <translation>Seite Audiogramm</translation>
    </message>
    <message>
        <source>Instrument Selection Page</source>
        <translation>Seite Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>PreFitting Page</source>
        <translation>Seite Voranpassung</translation>
    </message>
    <message>
        <source>Tuning Page</source>
        <translation>Seite Feinanpassung</translation>
    </message>
    <message>
        <source>Adviser Page</source>
        <translation>Seite Berater</translation>
    </message>
    <message>
        <source>Dataloging Page</source>
        <translation>Seite Datenprotokollierung</translation>
    </message>
    <message>
        <source>Finalization Page</source>
        <translation>Seite Abschluss</translation>
    </message>
    <message>
        <source>No patient is selected yet.</source>
        <translation>Es ist noch kein Klient ausgewählt.</translation>
    </message>
    <message>
        <source>Select patient first.</source>
        <translation>Wählen Sie zuerst einen Klienten.</translation>
    </message>
    <message>
        <source>No saved session found for this client.</source>
        <translation>Für diesen Klienten wurde keine gespeicherte Sitzung gefunden.</translation>
    </message>
    <message>
        <source>Client saved</source>
        <translation>Klient gespeichert</translation>
    </message>
    <message>
        <source>Audiogram saved</source>
        <translation>Audiogramm gespeichert</translation>
    </message>
    <message>
        <source>There is no instrument selected</source>
        <translation>Es ist kein Hörgerät ausgewählt</translation>
    </message>
    <message>
        <source>Please select instrument</source>
        <translation>Bitte wählen Sie ein Hörgerät</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Something wrong with the NAL-NL2 algorithm. Cannot use it.</source>
        <translation>Beim NAL-NL2-Verfahren ist ein Fehler aufgetreten. Es kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Not connected to Noah!</source>
        <translation>Nicht mit Noah verbunden!</translation>
    </message>
    <message>
        <source>Connecting to Noah failed! Restart fitting software and try again.</source>
        <translation>Die Verbindung zu Noah ist fehlgeschlagen! Starten Sie die Anpasssoftware neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Noah is not alive!</source>
        <translation>Noah ist nicht aktiv!</translation>
    </message>
    <message>
        <source>Noah is not responding! Restart fitting software and try again.</source>
        <translation>Noah antwortet nicht! Starten Sie die Anpasssoftware neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Corrupted data!</source>
        <translation>Beschädigte Daten!</translation>
    </message>
    <message>
        <source>Parsing the retrieved data from Noah failed!</source>
        <translation>Die von Noah abgerufenen Daten konnten nicht ausgewertet werden!</translation>
    </message>
    <message>
        <source>Parsing the retrieved audiogram data from Noah failed!</source>
        <translation>Die von Noah abgerufenen Audiogrammdaten konnten nicht ausgewertet werden!</translation>
    </message>
    <message>
        <source>Unknown error with Noah!</source>
        <translation>Unbekannter Fehler mit Noah!</translation>
    </message>
    <message>
        <source>Database update</source>
        <translation>Datenbankaktualisierung</translation>
    </message>
    <message>
        <source>We will update your current database now to be compatible with the new version. Database will be backed up automatically</source>
        <translation>Ihre aktuelle Datenbank wird jetzt aktualisiert, damit sie mit der neuen Version kompatibel ist. Die Datenbank wird automatisch gesichert</translation>
    </message>
    <message>
        <source>Database update was not succesfull </source>
        <translation>Die Datenbankaktualisierung war nicht erfolgreich </translation>
    </message>
    <message>
        <source>Database backup</source>
        <translation>Datenbanksicherung</translation>
    </message>
    <message>
        <source>Patient Database successfully backed up at </source>
        <translation>Klientendatenbank erfolgreich gesichert unter </translation>
    </message>
    <message>
        <source>Database update completed succesfully </source>
        <translation>Datenbankaktualisierung erfolgreich abgeschlossen </translation>
    </message>
    <message>
        <source>The database could not be converted to the new version; it is unchanged and will be converted at the next start.</source>
        <translation>Die Datenbank konnte nicht in die neue Version umgewandelt werden; sie ist unverändert und wird beim nächsten Start umgewandelt.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source> (No Aid)</source>
        <translation> (kein HG)</translation>
    </message>
    <message>
        <source> (Simulated)</source>
        <translation> (simuliert)</translation>
    </message>
    <message>
        <source>Simulated </source>
        <translation>Simuliert </translation>
    </message>
    <message>
        <source>Left Side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Right Side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>You have unsaved data - device (Both sides).</source>
        <translation>Sie haben ungespeicherte Daten – Gerät (beide Seiten).</translation>
    </message>
    <message>
        <source>You have unsaved data - database (Both sides).</source>
        <translation>Sie haben ungespeicherte Daten – Datenbank (beide Seiten).</translation>
    </message>
    <message>
        <source>You have unsaved data - both, device and database.</source>
        <translation>Sie haben ungespeicherte Daten – Gerät und Datenbank.</translation>
    </message>
    <message>
        <source>You have unsaved data - device (%1).</source>
        <translation>Sie haben ungespeicherte Daten – Gerät (%1).</translation>
    </message>
    <message>
        <source>You have unsaved data - database (%1).</source>
        <translation>Sie haben ungespeicherte Daten – Datenbank (%1).</translation>
    </message>
    <message>
        <source>You have unsaved data.</source>
        <translation>Sie haben ungespeicherte Daten.</translation>
    </message>
    <message>
        <source>The database %1 holds no clients: nothing was imported.</source>
        <translation>Die Datenbank %1 enthält keine Klienten: Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made or written: %2.
Settings and client records of this session cannot be kept.</source>
        <translation>Der Datenordner %1 kann nicht angelegt oder beschrieben werden: %2.
Einstellungen und Klientendaten dieser Sitzung können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2.
Client records of this session cannot be kept.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2.
Klientendaten dieser Sitzung können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Neither instrument was written: they do not hold the fitting.</source>
        <translation>Keines der Hörsysteme wurde beschrieben: Sie enthalten die Anpassung nicht.</translation>
    </message>
    <message>
        <source>The left instrument was not written: it does not hold the fitting.</source>
        <translation>Das linke Hörsystem wurde nicht beschrieben: Es enthält die Anpassung nicht.</translation>
    </message>
    <message>
        <source>The right instrument was not written: it does not hold the fitting.</source>
        <translation>Das rechte Hörsystem wurde nicht beschrieben: Es enthält die Anpassung nicht.</translation>
    </message>
    <message>
        <source>Writing to the instrument failed</source>
        <translation>Schreiben in das Hörsystem fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then write again.</source>
        <translation>Prüfen Sie das Hörsystem und das Programmiergerät und schreiben Sie dann erneut.</translation>
    </message>
    <message>
        <source>You have unsaved audiogram changes.</source>
        <translation>Sie haben nicht gespeicherte Änderungen am Audiogramm.</translation>
    </message>
    <message>
        <source>You have unsaved client details.</source>
        <translation>Sie haben nicht gespeicherte Klientendaten.</translation>
    </message>
    <message>
        <source>Neither instrument was read: both keep the values they held before.</source>
        <translation>Keines der Hörsysteme wurde gelesen: Beide behalten ihre bisherigen Werte.</translation>
    </message>
    <message>
        <source>The left instrument was not read: it keeps the values it held before.</source>
        <translation>Das linke Hörsystem wurde nicht gelesen: Es behält seine bisherigen Werte.</translation>
    </message>
    <message>
        <source>The right instrument was not read: it keeps the values it held before.</source>
        <translation>Das rechte Hörsystem wurde nicht gelesen: Es behält seine bisherigen Werte.</translation>
    </message>
    <message>
        <source>Reading from the instrument failed</source>
        <translation>Lesen aus dem Hörsystem fehlgeschlagen</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then read again.</source>
        <translation>Prüfen Sie das Hörsystem und das Programmiergerät und lesen Sie dann erneut.</translation>
    </message>
    <message>
        <source>The database was backed up to %1.</source>
        <translation>Die Datenbank wurde nach %1 gesichert.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The database was restored from %1.</source>
        <translation>Die Datenbank wurde aus %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>Wiederherstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>The client&apos;s data was exported to %1.</source>
        <translation>Die Daten des Klienten wurden nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Parameters Changed: please Load and Lock your instrument before going to next page.</source>
        <translation>Parameter geändert: Bitte laden und sperren Sie Ihr Hörgerät, bevor Sie zur nächsten Seite wechseln.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: %2.
Client records cannot be shown or kept until it is restored from a backup.</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden: %2.
Klientendaten können erst angezeigt oder gespeichert werden, wenn sie aus einer Sicherung wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>The restore is in the menu %1.</source>
        <translation>Die Wiederherstellung finden Sie im Menü %1.</translation>
    </message>
    <message>
        <source>The database %1 can be read but not written: %2.
Changes to client records of this session cannot be kept.</source>
        <translation>Die Datenbank %1 kann gelesen, aber nicht geschrieben werden: %2.
Änderungen an Klientendaten dieser Sitzung können nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>MediaPlayer</source>
        <translation>Mediaplayer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the file is not a sound that can be played</source>
        <translation>die Datei ist kein abspielbarer Klang</translation>
    </message>
    <message>
        <source>Cannot be played: %1</source>
        <translation>Kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2</source>
        <translation>%1 kann nicht abgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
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
        <translation>Seiten vertauscht</translation>
    </message>
    <message>
        <source>Connected instruments are swapped in comparison to the launched session. Audiograms may not match fitting in the instruments. If this is not intentional, reconnect the instruments on opposite sides and detect again. </source>
        <translation>Die angeschlossenen Hörgeräte sind gegenüber der gestarteten Sitzung vertauscht. Audiogramme und Anpassung in den Hörgeräten passen möglicherweise nicht zusammen. Falls dies nicht beabsichtigt ist, schließen Sie die Hörgeräte an der jeweils anderen Seite an und erkennen Sie sie erneut. </translation>
    </message>
    <message>
        <source>Continue as connected?</source>
        <translation>Wie angeschlossen fortfahren?</translation>
    </message>
    <message>
        <source>Different data</source>
        <translation>Abweichende Daten</translation>
    </message>
    <message>
        <source>%1 instrument data is different than the session. Proceed with:</source>
        <translation>Die Daten des Hörgeräts %1 weichen von der Sitzung ab. Fortfahren mit:</translation>
    </message>
    <message>
        <source>Instrument Data</source>
        <translation>Hörgerätedaten</translation>
    </message>
    <message>
        <source>Session Data</source>
        <translation>Sitzungsdaten</translation>
    </message>
    <message>
        <source>Noah has asked to disconnect.</source>
        <translation>Noah hat die Trennung angefordert.</translation>
    </message>
    <message>
        <source>Module needs to disconnect and close Fitting Software.</source>
        <translation>Das Modul muss die Verbindung trennen und die Anpasssoftware schließen.</translation>
    </message>
    <message>
        <source>Noah language not supported</source>
        <translation>Noah-Sprache nicht unterstützt</translation>
    </message>
    <message>
        <source>The current language in Noah is not supported. Language set to default.</source>
        <translation>Die aktuelle Sprache in Noah wird nicht unterstützt. Die Standardsprache wurde eingestellt.</translation>
    </message>
    <message>
        <source>Noah language was changed</source>
        <translation>Die Noah-Sprache wurde geändert</translation>
    </message>
    <message>
        <source>Another module wants to connect.</source>
        <translation>Ein anderes Modul möchte sich verbinden.</translation>
    </message>
    <message>
        <source>Do you accept to disconnect?</source>
        <translation>Stimmen Sie der Trennung zu?</translation>
    </message>
    <message>
        <source>Noah user wants to change patient</source>
        <translation>Der Noah-Benutzer möchte den Klienten wechseln</translation>
    </message>
    <message>
        <source>Do you want to allow changing patient?</source>
        <translation>Möchten Sie den Klientenwechsel zulassen?</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Parameters have changed.</source>
        <translation>Die Parameter wurden geändert.</translation>
    </message>
    <message>
        <source>Save to instrument(s) and session</source>
        <translation>In Hörgerät(e) und Sitzung speichern</translation>
    </message>
    <message>
        <source>Save instrument(s)</source>
        <translation>Hörgerät(e) speichern</translation>
    </message>
    <message>
        <source>Save to session</source>
        <translation>In Sitzung speichern</translation>
    </message>
    <message>
        <source>Proceed without saving</source>
        <translation>Ohne Speichern fortfahren</translation>
    </message>
</context>
<context>
    <name>OutputDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to open file: </source>
        <translation>Datei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Unable to save file: </source>
        <translation>Datei kann nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Don&apos;t forget...</source>
        <translation>Nicht vergessen...</translation>
    </message>
    <message>
        <source>You might need this information... Save a copy of the text before closing the window?</source>
        <translation>Diese Informationen könnten Sie noch brauchen... Vor dem Schließen des Fensters eine Kopie des Textes speichern?</translation>
    </message>
</context>
<context>
    <name>PreFitting</name>
    <message>
        <source>Pre-Fitting</source>
        <translation>Voranpassung</translation>
    </message>
    <message>
        <source>Selects active program</source>
        <translation>Wählt das aktive Programm</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Alle Daten sind mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Die Daten sind NICHT mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Hörgerät verbunden</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Alle Daten sind mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>HG</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Die Daten sind NICHT mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>Hörgerät ist NICHT verbunden.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Resets the instrument to original factory settings&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Setzt das Hörgerät auf die ursprünglichen Werkseinstellungen zurück&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Resets the hearing aid to original factory settings</source>
        <translation>Setzt das Hörgerät auf die ursprünglichen Werkseinstellungen zurück</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Retrieve Programming from cloud database&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Programmierung aus der Cloud-Datenbank abrufen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Stummschaltung des Hörgeräts aufheben</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Hörgerät stummschalten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Read current fitting from this instrument (does NOT update serial number and model information)</source>
        <translation>Aktuelle Anpassung aus diesem Hörgerät lesen (aktualisiert Seriennummer und Modell NICHT)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Permanently Write to Instrument</source>
        <translation>Dauerhaft in das Hörgerät schreiben</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tube Type&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This selection must be correct for the Instrument response, &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;NL2 targets, and autofits &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to be accurate.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Schlauchtyp&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Diese Auswahl muss stimmen, damit Frequenzgang, &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;NL2-Zielkurven und Autoanpassungen &lt;/span&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;genau sind.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thintube</source>
        <translation>Dünnschlauch</translation>
    </message>
    <message>
        <source>Earhook with #13</source>
        <translation>Winkel mit #13</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tip Type&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This selection must be correct for the NL2 targets and autofits to be accurate.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Schirmtyp&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Diese Auswahl muss stimmen, damit NL2-Zielkurven und Autoanpassungen genau sind.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Changes the number of programs (memories) this instrument has.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ändert die Anzahl der Programme (Speicher) dieses Hörgeräts.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Adds or removes an Auto-Telecoil program&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Fügt ein Programm für die automatische Telefonspule hinzu oder entfernt es&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATS</translation>
    </message>
    <message>
        <source>Solid red Line is the 50 dB target

Dashed red Line is the 80 dB target</source>
        <translation>Die durchgezogene rote Linie ist die 50-dB-Zielkurve

Die gestrichelte rote Linie ist die 80-dB-Zielkurve</translation>
    </message>
    <message>
        <source>Solid blue Line is the 50 dB target

Dashed blue Line is the 80 dB target</source>
        <translation>Die durchgezogene blaue Linie ist die 50-dB-Zielkurve

Die gestrichelte blaue Linie ist die 80-dB-Zielkurve</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Schreibe in das Hörgerät...</translation>
    </message>
    <message>
        <source>Reading from instrument...</source>
        <translation>Lese aus dem Hörgerät...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopie...</translation>
    </message>
    <message>
        <source>Copy program...</source>
        <translation>Programm kopieren...</translation>
    </message>
    <message>
        <source>No programs available</source>
        <translation>Keine Programme verfügbar</translation>
    </message>
    <message>
        <source>No more programs available for this instrument.</source>
        <translation>Für dieses Hörgerät sind keine weiteren Programme verfügbar.</translation>
    </message>
    <message>
        <source>Ziderazi...</source>
        <translation>Ziderazi...</translation>
    </message>
    <message>
        <source>Ziderazi All...</source>
        <translation>Ziderazi alle...</translation>
    </message>
    <message>
        <source>Applies the same 
Quick-Fit to all 
programs</source>
        <translation>Wendet dieselbe
Schnellanpassung auf
alle Programme an</translation>
    </message>
    <message>
        <source>Quick Fitting...</source>
        <translation>Schnellanpassung...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Append new program on this side</source>
        <translation>Neues Programm auf dieser Seite anhängen</translation>
    </message>
    <message>
        <source>Append new program on the other side</source>
        <translation>Neues Programm auf der anderen Seite anhängen</translation>
    </message>
    <message>
        <source>Overwrite %1 on this side</source>
        <translation>%1 auf dieser Seite überschreiben</translation>
    </message>
    <message>
        <source>Overwrite %1 on the other side</source>
        <translation>%1 auf der anderen Seite überschreiben</translation>
    </message>
    <message>
        <source>Select Program Destination</source>
        <translation>Zielprogramm wählen</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Unable to load default settings. Default settings feature is not supported for this instrument.</source>
        <translation>Die Standardeinstellungen können nicht geladen werden. Standardeinstellungen werden für dieses Hörgerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>Unable to load default settings. Default settings file for this instrument is missing, locked, or corrupt.</source>
        <translation>Die Standardeinstellungen können nicht geladen werden. Die Datei der Standardeinstellungen für dieses Hörgerät fehlt, ist gesperrt oder beschädigt.</translation>
    </message>
</context>
<context>
    <name>PreFittingScreen</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Prescription:</source>
        <translation>Verordnung:</translation>
    </message>
    <message>
        <source>UQX</source>
        <translation>UQX</translation>
    </message>
    <message>
        <source>Legend: </source>
        <translation>Legende: </translation>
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
        <translation>Alle Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Automated Options</source>
        <translation>Automatische Optionen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;When aid parameters are adjusted in the Software they will be applied to the aid.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Disabled means you must manually load parameters with the &amp;quot;Write&amp;quot; button.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Werden Parameter in der Software eingestellt, werden sie auf das Hörgerät übertragen.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Deaktiviert bedeutet, dass Sie die Parameter manuell mit der Schaltfläche &amp;quot;Schreiben&amp;quot; laden müssen.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When aid parameters are adjusted in Software they will be applied to the aid.</source>
        <translation>Werden Parameter in der Software eingestellt, werden sie auf das Hörgerät übertragen.</translation>
    </message>
    <message>
        <source>Auto Write</source>
        <translation>Automatisch schreiben</translation>
    </message>
    <message>
        <source>When aid parameters are adjusted in the Software they will be PERMANENTLY applied to the aid.</source>
        <translation>Werden Parameter in der Software eingestellt, werden sie DAUERHAFT auf das Hörgerät übertragen.</translation>
    </message>
    <message>
        <source>Auto Lock</source>
        <translation>Automatisch sperren</translation>
    </message>
    <message>
        <source>Auto Detect (Patient with no sessions)</source>
        <translation>Automatisch erkennen (Klient ohne Sitzungen)</translation>
    </message>
    <message>
        <source>Auto Mute after Detect</source>
        <translation>Nach dem Erkennen automatisch stummschalten</translation>
    </message>
    <message>
        <source>Volume Settings</source>
        <translation>Lautstärkeeinstellungen</translation>
    </message>
    <message>
        <source>If the aid has a volume control, the autofit will attempt to leave this much extra gain on the volume control.
In other words, autofit volume will be this much below maximum VC position.</source>
        <translation>Hat das Hörgerät einen Lautstärkeregler, versucht die Autoanpassung, so viel zusätzliche Verstärkung am Regler übrig zu lassen.
Die Autoanpassung liegt also um diesen Betrag unter der maximalen LS-Position.</translation>
    </message>
    <message>
        <source>If the aid has a volume control, the autofit will attempt to leave this much extra gain on the volume control. In other words, autofit volume will be this much below maximum VC position.</source>
        <translation>Hat das Hörgerät einen Lautstärkeregler, versucht die Autoanpassung, so viel zusätzliche Verstärkung am Regler übrig zu lassen. Die Autoanpassung liegt also um diesen Betrag unter der maximalen LS-Position.</translation>
    </message>
    <message>
        <source>Reserve Gain</source>
        <translation>Reserveverstärkung</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This enables essential informational messages during the fitting session.  These are must-know concepts for using this software.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;We reccomend keeping this enabled at first, then disabling each individual message as you understand them. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Once everything becomes second nature to you, you can disable all messages with this check box.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Hiermit werden wichtige Hinweismeldungen während der Anpasssitzung angezeigt. Es sind Grundbegriffe, die man für diese Software kennen muss.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Wir empfehlen, dies anfangs aktiviert zu lassen und dann jede einzelne Meldung abzuschalten, sobald Sie sie verstanden haben. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ist Ihnen alles in Fleisch und Blut übergegangen, können Sie mit diesem Kontrollkästchen alle Meldungen abschalten.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show Helping Messages</source>
        <translation>Hilfemeldungen anzeigen</translation>
    </message>
    <message>
        <source>Reset all messages to show that were previously set to &quot;not show again&quot;</source>
        <translation>Alle Meldungen, die auf &quot;Nicht mehr anzeigen&quot; gesetzt wurden, wieder anzeigen</translation>
    </message>
    <message>
        <source>Reset Hidden Messages</source>
        <translation>Ausgeblendete Meldungen zurücksetzen</translation>
    </message>
    <message>
        <source>Tuning Page</source>
        <translation>Seite Feinanpassung</translation>
    </message>
    <message>
        <source>Default to Gain View</source>
        <translation>Standardmäßig Verstärkungsansicht</translation>
    </message>
    <message>
        <source>Default to Output View</source>
        <translation>Standardmäßig Ausgangsansicht</translation>
    </message>
    <message>
        <source>Client Page</source>
        <translation>Klientenseite</translation>
    </message>
    <message>
        <source>Require Patient ID for new patients</source>
        <translation>Klienten-ID für neue Klienten verlangen</translation>
    </message>
    <message>
        <source>Autofit Prescription</source>
        <translation>Verordnung der Autoanpassung</translation>
    </message>
    <message>
        <source>Varnell (Combination of FIG6 &amp;&amp; NAL Linear Gain)</source>
        <translation>Varnell (Kombination aus FIG6 &amp;&amp; NAL linear)</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Fitting Summary Report</source>
        <translation>Bericht zur Anpassung</translation>
    </message>
    <message>
        <source>Patient Name: </source>
        <translation>Name des Klienten: </translation>
    </message>
    <message>
        <source>Fitting Date: </source>
        <translation>Anpassdatum: </translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Links:  </translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Rechts:  </translation>
    </message>
    <message>
        <source>Config Values</source>
        <translation>Konfigurationswerte</translation>
    </message>
    <message>
        <source>&lt;Simulated&gt;</source>
        <translation>&lt;Simuliert&gt;</translation>
    </message>
    <message>
        <source>S/N: </source>
        <translation>SN: </translation>
    </message>
    <message>
        <source>Param Values</source>
        <translation>Parameterwerte</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>At 50 dB SPL input:</source>
        <translation>Bei 50 dB SPL Eingang:</translation>
    </message>
    <message>
        <source>Param Values (continued)</source>
        <translation>Parameterwerte (Fortsetzung)</translation>
    </message>
    <message>
        <source>The printer %1 did not take the report.</source>
        <translation>Der Drucker %1 hat den Bericht nicht angenommen.</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The report cannot be written to %1: %2.</source>
        <translation>Der Bericht kann nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unable to launch Qt Assistant (%1)</source>
        <translation>Qt Assistant kann nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>Software Running</source>
        <translation>Software läuft</translation>
    </message>
    <message>
        <source>The value you are trying to change is already at maximum: </source>
        <translation>Der Wert, den Sie ändern möchten, ist bereits am Maximum: </translation>
    </message>
    <message>
        <source>The value you are trying to change is already at minumum: </source>
        <translation>Der Wert, den Sie ändern möchten, ist bereits am Minimum: </translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>The database of this program is not open.</source>
        <translation>Die Datenbank dieses Programms ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The chosen file %1 cannot be read as a database of this program.</source>
        <translation>Die gewählte Datei %1 kann nicht als Datenbank dieses Programms gelesen werden.</translation>
    </message>
    <message>
        <source>The chosen file %1 cannot be restored: %2</source>
        <translation>Die gewählte Datei %1 kann nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>The database %1 is damaged and cannot be kept aside: %2</source>
        <translation>Die Datenbank %1 ist beschädigt und kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>The database %1 is damaged, and the backup cannot be copied in its place: %2</source>
        <translation>Die Datenbank %1 ist beschädigt, und die Sicherung kann nicht an ihre Stelle kopiert werden: %2</translation>
    </message>
    <message>
        <source>The database %1 could not be read: %2. It is kept as %3, and a copy of the backup took its place.</source>
        <translation>Die Datenbank %1 konnte nicht gelesen werden: %2. Sie wird als %3 aufbewahrt, und eine Kopie der Sicherung hat ihren Platz eingenommen.</translation>
    </message>
    <message>
        <source>The restored database %1 cannot be opened: %2</source>
        <translation>Die wiederhergestellte Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The chosen file %1 is damaged: its table %2 cannot be read to the end.</source>
        <translation>Die gewählte Datei %1 ist beschädigt: Ihre Tabelle %2 kann nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The backup cannot be written into the database %1.</source>
        <translation>Die Sicherung kann nicht in die Datenbank %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>To use %1 Instrument with this client, click &quot;Detect&quot; on the Instrument selection page.

Amplifer type in database is different than connected amplifier type.</source>
        <translation>Um das Hörgerät %1 mit diesem Klienten zu verwenden, klicken Sie auf der Seite Hörgeräteauswahl auf &quot;Erkennen&quot;.

Der Verstärkertyp in der Datenbank unterscheidet sich vom angeschlossenen Verstärkertyp.</translation>
    </message>
    <message>
        <source>Nonfatal Error: Wrong serial number style for this device.</source>
        <translation>Nicht schwerwiegender Fehler: Falsches Seriennummernformat für dieses Gerät.</translation>
    </message>
    <message>
        <source>Save patient</source>
        <translation>Klient speichern</translation>
    </message>
    <message>
        <source>Please select patient before saving audigram</source>
        <translation>Bitte wählen Sie vor dem Speichern des Audiogramms einen Klienten</translation>
    </message>
    <message>
        <source>No program opened %1 (%2: %3). A web browser and the package xdg-utils are needed for links.</source>
        <translation>Kein Programm hat %1 geöffnet (%2: %3). Für Links werden ein Webbrowser und das Paket xdg-utils benötigt.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exitcode %1</translation>
    </message>
    <message>
        <source>Qt Assistant could not show the help (%1): %2</source>
        <translation>Qt Assistant konnte die Hilfe nicht anzeigen (%1): %2</translation>
    </message>
    <message>
        <source>The file is the database in use.</source>
        <translation>Die Datei ist die Datenbank, die gerade verwendet wird.</translation>
    </message>
    <message>
        <source>Backup file does not exist</source>
        <translation>Die Sicherungsdatei existiert nicht</translation>
    </message>
    <message>
        <source>Backup file cannot be copied</source>
        <translation>Die Sicherungsdatei kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>damaged</source>
        <comment>the name of a damaged database file kept aside</comment>
        <translation>beschädigt</translation>
    </message>
</context>
<context>
    <name>QuillData</name>
    <message>
        <source>Program %1</source>
        <comment>which program (using a number in place of %1)</comment>
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>Program 5 (ATC)</source>
        <translation>Programm 5 (ATS)</translation>
    </message>
</context>
<context>
    <name>RetrieveSimulateKD</name>
    <message>
        <source>Retrieve Serial Number</source>
        <translation>Seriennummer abrufen</translation>
    </message>
    <message>
        <source>Enter Serial Number:</source>
        <translation>Seriennummer eingeben:</translation>
    </message>
    <message>
        <source>The Serial Number field is empty.

Please enter a serial number of the required format: &apos;##AA######&apos;.</source>
        <translation>Das Feld Seriennummer ist leer.

Bitte geben Sie eine Seriennummer im verlangten Format ein: &apos;##AA######&apos;.</translation>
    </message>
    <message>
        <source>Serial Number %1 is not valid.</source>
        <translation>Die Seriennummer %1 ist ungültig.</translation>
    </message>
    <message>
        <source>Please enter a valid serial number format.

Serial Number %1 doesn&apos;t match the required format of &quot;##AA######&quot;.  Capital letters are required for the &quot;A&quot; positions, and a number required for &quot;#&quot; positions.</source>
        <translation>Bitte geben Sie eine Seriennummer im gültigen Format ein.

Die Seriennummer %1 entspricht nicht dem verlangten Format &quot;##AA######&quot;. An den Stellen &quot;A&quot; sind Großbuchstaben verlangt, an den Stellen &quot;#&quot; Ziffern.</translation>
    </message>
    <message>
        <source>Please enter the correct serial number or simulate the correct model.

The first letter in serial number %1 indicates &quot;%2&quot; but you are simulating &quot;%3&quot;.</source>
        <translation>Bitte geben Sie die richtige Seriennummer ein oder simulieren Sie das richtige Modell.

Der erste Buchstabe der Seriennummer %1 steht für &quot;%2&quot;, Sie simulieren aber &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>SN Validation Error!</source>
        <translation>Fehler bei der SN-Prüfung!</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the disk took only part of the file; it may be full</source>
        <translation>der Datenträger hat nur einen Teil der Datei aufgenommen; er ist vielleicht voll</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <source>Sending saved sessions to the cloud...</source>
        <translation>Gespeicherte Sitzungen werden an die Cloud gesendet...</translation>
    </message>
    <message>
        <source>Retrieve data error</source>
        <translation>Fehler beim Abrufen der Daten</translation>
    </message>
    <message>
        <source>Unable to retreive any session data.</source>
        <translation>Es konnten keine Sitzungsdaten abgerufen werden.</translation>
    </message>
    <message>
        <source>Cloud save error</source>
        <translation>Fehler beim Speichern in der Cloud</translation>
    </message>
    <message>
        <source>The fitting could not be kept for a later upload to the cloud service.</source>
        <translation>Die Anpassung konnte nicht für ein späteres Hochladen in den Cloud-Dienst aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Parameter file read error</source>
        <translation>Fehler beim Lesen der Parameterdatei</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Parameter file is not of the correct amp type</source>
        <translation>Die Parameterdatei hat nicht den richtigen Verstärkertyp</translation>
    </message>
    <message>
        <source>Some instrument parameters not found in parameter file</source>
        <translation>Einige Hörgeräteparameter wurden in der Parameterdatei nicht gefunden</translation>
    </message>
    <message>
        <source>Many instrument parameters not found in parameter file</source>
        <translation>Viele Hörgeräteparameter wurden in der Parameterdatei nicht gefunden</translation>
    </message>
    <message>
        <source>Some issue in finding or opening the parameter file</source>
        <translation>Problem beim Finden oder Öffnen der Parameterdatei</translation>
    </message>
    <message>
        <source>Unknown error with parameter file.</source>
        <translation>Unbekannter Fehler mit der Parameterdatei.</translation>
    </message>
</context>
<context>
    <name>TrimmerControlMap</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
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
        <translation>Nicht zugeordnet</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>Trimmer Control Mapping</source>
        <translation>Trimmer-Zuordnung</translation>
    </message>
</context>
<context>
    <name>TrimmerKnobs</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Nicht zugeordnet</translation>
    </message>
</context>
<context>
    <name>Tuning</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>All data is synchronized with the database.</source>
        <translation>Alle Daten sind mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with the database.</source>
        <translation>Die Daten sind NICHT mit der Datenbank abgeglichen.</translation>
    </message>
    <message>
        <source>HA</source>
        <translation>HG</translation>
    </message>
    <message>
        <source>Instrument connected</source>
        <translation>Hörgerät verbunden</translation>
    </message>
    <message>
        <source>All data is synchronized with the Instrument.</source>
        <translation>Alle Daten sind mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>Data is NOT synchronized with Instrument.</source>
        <translation>Die Daten sind NICHT mit dem Hörgerät abgeglichen.</translation>
    </message>
    <message>
        <source>Instrument is NOT connected.</source>
        <translation>Hörgerät ist NICHT verbunden.</translation>
    </message>
    <message>
        <source>UnMute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Unmute the Instrument</source>
        <translation>Stummschaltung des Hörgeräts aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Mute the Instrument</source>
        <translation>Hörgerät stummschalten</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read current fitting from this instrument (does NOT update serial number and model information)</source>
        <translation>Aktuelle Anpassung aus diesem Hörgerät lesen (aktualisiert Seriennummer und Modell NICHT)</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Write current fitting to instrument</source>
        <translation>Aktuelle Anpassung in das Hörgerät schreiben</translation>
    </message>
    <message>
        <source>Selects active program</source>
        <translation>Wählt das aktive Programm</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Most Recent Change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Verst.:</translation>
    </message>
    <message>
        <source>0dB</source>
        <translation>0dB</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>UnLinked</source>
        <translation>Entkoppelt</translation>
    </message>
    <message>
        <source>Link graphs to perform simultaneous changes to both sides</source>
        <translation>Grafiken koppeln, um beide Seiten gleichzeitig zu ändern</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Unlink graphs to perform separate changes to each side</source>
        <translation>Grafiken entkoppeln, um jede Seite getrennt zu ändern</translation>
    </message>
    <message>
        <source>Trm</source>
        <translation>Trm</translation>
    </message>
    <message>
        <source>Trimmer Control Mapping

Allows you to select what function each trimmer controls.</source>
        <translation>Trimmer-Zuordnung

Legt fest, welche Funktion jeder Trimmer steuert.</translation>
    </message>
    <message>
        <source>Knb</source>
        <translation>Knf</translation>
    </message>
    <message>
        <source>Show or Hide Trimmer Indicators in KRT</source>
        <translation>Trimmer-Anzeigen in KRT ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Gain 2CC</source>
        <translation>Verst. 2CC</translation>
    </message>
    <message>
        <source>Output 2CC</source>
        <translation>Ausgang 2CC</translation>
    </message>
    <message>
        <source>I/O Level All</source>
        <translation>E/A-Pegel alle</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
    <message>
        <source>Permanent Write</source>
        <translation>Festschreiben</translation>
    </message>
    <message>
        <source>Unlinked</source>
        <translation>Entkoppelt</translation>
    </message>
    <message>
        <source>Writing to instrument...</source>
        <translation>Schreibe in das Hörgerät...</translation>
    </message>
    <message>
        <source>Reading from instrument...</source>
        <translation>Lese aus dem Hörgerät...</translation>
    </message>
</context>
<context>
    <name>TuningGraph</name>
    <message>
        <source>Freq. [Hz]</source>
        <translation>Frequenz [Hz]</translation>
    </message>
    <message>
        <source>Input Level (dB SPL)</source>
        <translation>Eingangspegel (dB SPL)</translation>
    </message>
    <message>
        <source>Gain [dB]</source>
        <translation>Verstärkung [dB]</translation>
    </message>
    <message>
        <source>Output Level (dB SPL)</source>
        <translation>Ausgangspegel (dB SPL)</translation>
    </message>
    <message>
        <source>No target: the audiogram has no air-conduction threshold for this ear.</source>
        <translation>Kein Zielwert: Das Audiogramm hat für dieses Ohr keine Luftleitungsschwelle.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Left: </source>
        <translation>Links: </translation>
    </message>
    <message>
        <source>Right: </source>
        <translation>Rechts: </translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>increase</source>
        <translation>Erhöhung</translation>
    </message>
    <message>
        <source>decrease</source>
        <translation>Verringerung</translation>
    </message>
    <message>
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message>
        <source>Tube Type</source>
        <translation>Schlauchtyp</translation>
    </message>
    <message>
        <source>Tip Type</source>
        <translation>Schirmtyp</translation>
    </message>
</context>
<context>
    <name>UndoStackDisplay</name>
    <message>
        <source>Undo Stack Display</source>
        <translation>Anzeige der Rückgängig-Liste</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Modification</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Undo Stack</source>
        <translation>Rückgängig-Liste</translation>
    </message>
    <message>
        <source>Redo Stack</source>
        <translation>Wiederherstellen-Liste</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: %2.

The file keeps the settings saved before; the changes made now are not kept.</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden: %2.

Die Datei behält die zuvor gespeicherten Einstellungen; die jetzt vorgenommenen Änderungen werden nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>VCPositionIndicator</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The current VC Range</source>
        <translation>Der aktuelle LS-Bereich</translation>
    </message>
    <message>
        <source>Current VC Position</source>
        <translation>Aktuelle LS-Position</translation>
    </message>
    <message>
        <source>This is the Use Gain - where the HA is being fit to.</source>
        <translation>Dies ist die Gebrauchsverstärkung, auf die das Hörgerät angepasst wird.</translation>
    </message>
    <message>
        <source>[dB]</source>
        <translation>[dB]</translation>
    </message>
    <message>
        <source>VC is disabled.</source>
        <translation>LS-Regler ist deaktiviert.</translation>
    </message>
    <message>
        <source>Requested Reserve Gain Position</source>
        <translation>Gewünschte Position der Reserveverstärkung</translation>
    </message>
    <message>
        <source>Ziderazi will put the fitting at this position on the VC.</source>
        <translation>Ziderazi legt die Anpassung auf diese LS-Position.</translation>
    </message>
    <message>
        <source>Last Read VC Position</source>
        <translation>Zuletzt gelesene LS-Position</translation>
    </message>
    <message>
        <source>Total VC Range</source>
        <translation>Gesamter LS-Bereich</translation>
    </message>
    <message>
        <source>VC Position: above maximum</source>
        <translation>LS-Position: über dem Maximum</translation>
    </message>
    <message>
        <source>VC Position: below expected minimum</source>
        <translation>LS-Position: unter dem erwarteten Minimum</translation>
    </message>
</context>
<context>
    <name>VolumeControlSettings</name>
    <message>
        <source>Average VC Position per wearing is %1</source>
        <translation>Die mittlere LS-Position je Tragezeit beträgt %1</translation>
    </message>
</context>
<context>
    <name>freqTable</name>
    <message>
        <source>freqTable</source>
        <translation>Frequenztabelle</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Other Params</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Config Params</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>MPO (dB)</source>
        <translation>MPO (dB)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>Verst. (dB)</translation>
    </message>
    <message>
        <source>Comp Ratio</source>
        <translation>Kompr.-Verh.</translation>
    </message>
    <message>
        <source>TK (dB)</source>
        <translation>TK (dB)</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Channel 1: Low CR Ratio</source>
        <translation>Kanal 1: Kompr.-Verhältnis tief</translation>
    </message>
    <message>
        <source>Channel 2: High CR Ratio</source>
        <translation>Kanal 2: Kompr.-Verhältnis hoch</translation>
    </message>
    <message>
        <source>Channel 1: Low Cut Threshold</source>
        <translation>Kanal 1: Schwelle tief</translation>
    </message>
    <message>
        <source>Channel 2: High Cut Threshold</source>
        <translation>Kanal 2: Schwelle hoch</translation>
    </message>
    <message>
        <source>All Channels MPO Level</source>
        <translation>Alle Kanäle MPO-Pegel</translation>
    </message>
    <message>
        <source>All Channels Gain</source>
        <translation>Alle Kanäle Verstärkung</translation>
    </message>
    <message>
        <source>All Channels CR Ratio</source>
        <translation>Alle Kanäle Kompr.-Verhältnis</translation>
    </message>
    <message>
        <source>All Channels Threshold</source>
        <translation>Alle Kanäle Schwelle</translation>
    </message>
    <message>
        <source>Channel %1: MPO Level</source>
        <translation>Kanal %1: MPO-Pegel</translation>
    </message>
    <message>
        <source>Channel %1: Gain</source>
        <translation>Kanal %1: Verstärkung</translation>
    </message>
    <message>
        <source>Channel %1: CR Ratio</source>
        <translation>Kanal %1: Kompr.-Verhältnis</translation>
    </message>
    <message>
        <source>Channel %1: Threshold</source>
        <translation>Kanal %1: Schwelle</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: MPO Level</source>
        <translation>Kanäle %1 &amp; %2: MPO-Pegel</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: Gain</source>
        <translation>Kanäle %1 &amp; %2: Verstärkung</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: CR Ratio</source>
        <translation>Kanäle %1 &amp; %2: Kompr.-Verhältnis</translation>
    </message>
    <message>
        <source>Channels %1 &amp; %2: Threshold</source>
        <translation>Kanäle %1 &amp; %2: Schwelle</translation>
    </message>
    <message>
        <source>Channels 1: Gain</source>
        <translation>Kanal 1: Verstärkung</translation>
    </message>
    <message>
        <source>Channels 2: Gain</source>
        <translation>Kanal 2: Verstärkung</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>Program Parameter Value</comment>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>loadaudiogram</name>
    <message>
        <source>Select audiogram session</source>
        <translation>Audiogrammsitzung wählen</translation>
    </message>
    <message>
        <source>Select audiogram session to load:</source>
        <translation>Audiogrammsitzung wählen:</translation>
    </message>
    <message>
        <source>Choose date:</source>
        <translation>Datum wählen:</translation>
    </message>
</context>
<context>
    <name>patientPersonalInfo</name>
    <message>
        <source>Client Page</source>
        <translation>Klientenseite</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Klienten-ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Record #</source>
        <translation>Datensatz-Nr.</translation>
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
        <translation>Ort</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>Bundesland/Kanton</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Zip/Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Mobile Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>New Patient Entry</source>
        <translation>Neuer Klient</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save/Update record</source>
        <translation>Datensatz speichern/aktualisieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete selected record</source>
        <translation>Gewählten Datensatz löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Patient_Number</source>
        <translation>Klientennummer</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>Patient Page</source>
        <comment>Patient&apos;s Personal Information Page</comment>
        <translation>Klientenseite</translation>
    </message>
    <message>
        <source>Patient has changed</source>
        <translation>Klient wurde geändert</translation>
    </message>
    <message>
        <source>Do you want to save the changes to patient?</source>
        <translation>Möchten Sie die Änderungen am Klienten speichern?</translation>
    </message>
    <message>
        <source>Retrieving instrument data from database...</source>
        <translation>Hörgerätedaten werden aus der Datenbank abgerufen...</translation>
    </message>
    <message>
        <source>You must enter the required fields: First Name, Last Name, and Patient ID.</source>
        <translation>Sie müssen die Pflichtfelder ausfüllen: Vorname, Nachname und Klienten-ID.</translation>
    </message>
    <message>
        <source>You must enter the required fields: First Name and Last Name.</source>
        <translation>Sie müssen die Pflichtfelder ausfüllen: Vorname und Nachname.</translation>
    </message>
    <message>
        <source>Enter Patient Data</source>
        <translation>Klientendaten eingeben</translation>
    </message>
    <message>
        <source>Patient ID Number Exists</source>
        <translation>Klienten-ID bereits vorhanden</translation>
    </message>
    <message>
        <source>Another patient record with the same Patient ID Number exists. There can&apos;t be two records with the same Patient ID.</source>
        <translation>Es gibt bereits einen anderen Klientendatensatz mit derselben Klienten-ID. Zwei Datensätze mit derselben Klienten-ID sind nicht möglich.</translation>
    </message>
    <message>
        <source>Patient Name Exists</source>
        <translation>Klientenname bereits vorhanden</translation>
    </message>
    <message>
        <source>Another patient record with the same first and last name exists. There can&apos;t be two records with the same name.</source>
        <translation>Es gibt bereits einen anderen Klientendatensatz mit demselben Vor- und Nachnamen. Zwei Datensätze mit demselben Namen sind nicht möglich.</translation>
    </message>
    <message>
        <source>Another patient record with the same Patient ID Number exists. Use a different Patient ID or use the search option to find the other patient record and update it.</source>
        <translation>Es gibt bereits einen anderen Klientendatensatz mit derselben Klienten-ID. Verwenden Sie eine andere Klienten-ID oder suchen Sie den anderen Datensatz über die Suche und aktualisieren Sie ihn.</translation>
    </message>
    <message>
        <source>This first and last name already exists in another patient record (may be a different person). Do you want to create this new patient record anyhow?</source>
        <translation>Dieser Vor- und Nachname ist bereits in einem anderen Klientendatensatz vorhanden (möglicherweise eine andere Person). Möchten Sie den neuen Datensatz trotzdem anlegen?</translation>
    </message>
    <message>
        <source>Patient record not saved</source>
        <translation>Klientendatensatz nicht gespeichert</translation>
    </message>
    <message>
        <source>The patient record could not be stored in the database.</source>
        <translation>Der Klientendatensatz konnte nicht in der Datenbank gespeichert werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete patient %1 %2 ?</source>
        <translation>Möchten Sie den Klienten %1 %2 wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete patient %1 %2 (%3)?</source>
        <translation>Möchten Sie den Klienten %1 %2 (%3) wirklich löschen?</translation>
    </message>
    <message>
        <source>Permanently Delete Patient?</source>
        <translation>Klienten endgültig löschen?</translation>
    </message>
    <message>
        <source>Patient record not deleted</source>
        <translation>Klientendatensatz nicht gelöscht</translation>
    </message>
    <message>
        <source>The patient record could not be deleted from the database.</source>
        <translation>Der Klientendatensatz konnte nicht aus der Datenbank gelöscht werden.</translation>
    </message>
    <message>
        <source>%1: %2 characters, the first %3 kept</source>
        <translation>%1: %2 Zeichen, die ersten %3 bleiben erhalten</translation>
    </message>
    <message>
        <source>Shorten Patient Data?</source>
        <translation>Klientendaten kürzen?</translation>
    </message>
    <message>
        <source>These fields are longer than the form keeps, and saving shortens them:

%1

Do you want to save them shortened?</source>
        <translation>Diese Felder sind länger, als das Formular aufnimmt, und das Speichern kürzt sie:

%1

Möchten Sie sie gekürzt speichern?</translation>
    </message>
    <message>
        <source>The client records cannot be shown: the database cannot be read.</source>
        <translation>Die Klientendaten können nicht angezeigt werden: Die Datenbank kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>velion16datalog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Battery Life Overview</source>
        <translation>Übersicht Batterielaufzeit</translation>
    </message>
    <message>
        <source>Total Hours:</source>
        <translation>Stunden gesamt:</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>Average Hours:</source>
        <translation>Mittlere Stunden:</translation>
    </message>
    <message>
        <source>56</source>
        <translation>56</translation>
    </message>
    <message>
        <source>Battery Changes:</source>
        <translation>Batteriewechsel:</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Usage Histogram</source>
        <translation>Nutzungshistogramm</translation>
    </message>
    <message>
        <source>Number of Sessions</source>
        <translation>Anzahl Sitzungen</translation>
    </message>
    <message>
        <source>Wear Time (Hours on between start up and shut down)</source>
        <translation>Tragezeit (Stunden zwischen Einschalten und Ausschalten)</translation>
    </message>
    <message>
        <source>Loudness of User Environment</source>
        <translation>Lautheit der Umgebung des Trägers</translation>
    </message>
    <message>
        <source>Percent of Time</source>
        <translation>Zeitanteil in Prozent</translation>
    </message>
    <message>
        <source>Relative dB SPL</source>
        <translation>dB SPL relativ</translation>
    </message>
    <message>
        <source>Average VC Setting in each Program</source>
        <translation>Mittlere LS-Einstellung je Programm</translation>
    </message>
    <message>
        <source>VC position dB</source>
        <translation>LS-Position dB</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Instrument Selection Problem</source>
        <translation>Problem bei der Hörgeräteauswahl</translation>
    </message>
    <message>
        <source>In binaural Instrument Selection, both R/L sides must be either simulated or live, but not mixed.</source>
        <translation>Bei binauraler Hörgeräteauswahl müssen beide Seiten (R/L) entweder simuliert oder angeschlossen sein, nicht gemischt.</translation>
    </message>
    <message>
        <source>Retrieving data log...</source>
        <translation>Datenprotokoll wird abgerufen...</translation>
    </message>
    <message>
        <source>Datalogging: Are you sure?</source>
        <translation>Datenprotokollierung: Sind Sie sicher?</translation>
    </message>
    <message>
        <source>All previous Datalogging info will be lost.

Are you sure you want to continue?</source>
        <translation>Alle bisherigen Daten des Datenprotokolls gehen verloren.

Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>RefusedSwitch</name>
    <message>
        <source>Muting the instrument failed</source>
        <translation>Stummschalten des Hörsystems fehlgeschlagen</translation>
    </message>
    <message>
        <source>The left instrument was not muted: it still plays.</source>
        <translation>Das linke Hörsystem wurde nicht stummgeschaltet: Es spielt weiter.</translation>
    </message>
    <message>
        <source>The right instrument was not muted: it still plays.</source>
        <translation>Das rechte Hörsystem wurde nicht stummgeschaltet: Es spielt weiter.</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then mute again.</source>
        <translation>Prüfen Sie das Hörsystem und das Programmiergerät und schalten Sie dann erneut stumm.</translation>
    </message>
    <message>
        <source>Unmuting the instrument failed</source>
        <translation>Aufheben der Stummschaltung des Hörsystems fehlgeschlagen</translation>
    </message>
    <message>
        <source>The left instrument was not unmuted: it stays muted.</source>
        <translation>Die Stummschaltung des linken Hörsystems wurde nicht aufgehoben: Es bleibt stumm.</translation>
    </message>
    <message>
        <source>The right instrument was not unmuted: it stays muted.</source>
        <translation>Die Stummschaltung des rechten Hörsystems wurde nicht aufgehoben: Es bleibt stumm.</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then unmute again.</source>
        <translation>Prüfen Sie das Hörsystem und das Programmiergerät und heben Sie dann die Stummschaltung erneut auf.</translation>
    </message>
    <message>
        <source>Switching the program failed</source>
        <translation>Programmwechsel fehlgeschlagen</translation>
    </message>
    <message>
        <source>The left instrument did not switch programs: it keeps program %1.</source>
        <translation>Das linke Hörsystem hat das Programm nicht gewechselt: Es behält Programm %1.</translation>
    </message>
    <message>
        <source>The right instrument did not switch programs: it keeps program %1.</source>
        <translation>Das rechte Hörsystem hat das Programm nicht gewechselt: Es behält Programm %1.</translation>
    </message>
    <message>
        <source>Check the instrument and the programmer, then choose the program again.</source>
        <translation>Prüfen Sie das Hörsystem und das Programmiergerät und wählen Sie das Programm dann erneut.</translation>
    </message>
</context>
</TS>
