<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::C3DPanel</name>
    <message>
        <source>Gauge</source>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>corvane::CAboutDlg</name>
    <message>
        <source>Version %1, %2</source>
        <translation>Version %1, %2</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Mathematischer Koprozessor:</translation>
    </message>
    <message>
        <source>Disk Space:</source>
        <translation>Speicherplatz:</translation>
    </message>
</context>
<context>
    <name>corvane::CAnalysisPanel</name>
    <message>
        <source>Nutrient analysis</source>
        <translation>Nährwertanalyse</translation>
    </message>
    <message>
        <source>The selected food's, the meal's and the day's nutrients, with the day's share of the recommended intake</source>
        <translation>Die Nährwerte des gewählten Lebensmittels, der Mahlzeit und des Tages, mit dem Anteil des Tages an der empfohlenen Zufuhr</translation>
    </message>
</context>
<context>
    <name>corvane::CChart</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Das Diagramm konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>corvane::CDiaryListView</name>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>&lt;b&gt;Diary day&lt;/b&gt;&lt;p&gt;The foods of this day, meal by meal, each with the grams eaten. The number before the name is the food's number in the database.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Tagebuchtag&lt;/b&gt;&lt;p&gt;Die Lebensmittel dieses Tages, Mahlzeit für Mahlzeit, jeweils mit den gegessenen Gramm. Die Zahl vor dem Namen ist die Nummer des Lebensmittels in der Datenbank.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::CDiaryWindow</name>
    <message>
        <source>&lt;b&gt;Diary window&lt;/b&gt;&lt;p&gt;One day of eating: six meals with the foods you ate and their amounts. Save it as a .qvd file to keep the day.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Tagebuchfenster&lt;/b&gt;&lt;p&gt;Ein Tag des Essens: sechs Mahlzeiten mit den Lebensmitteln, die Sie gegessen haben, und ihren Mengen. Speichern Sie ihn als .qvd-Datei, um den Tag zu behalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No recovery copy of %1: %2</source>
        <translation>Keine Wiederherstellungskopie von %1: %2</translation>
    </message>
    <message>
        <source>%1 was changed by another program. Reload it?</source>
        <translation>%1 wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Overwrite it, or save your version under another name?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Überschreiben oder Ihre Fassung unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
</context>
<context>
    <name>corvane::CHelpWindow</name>
    <message>
        <source>Corvane Help</source>
        <translation>Corvane-Hilfe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help text&lt;/b&gt;&lt;p&gt;Click an underlined link to go to that topic.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Hilfetext&lt;/b&gt;&lt;p&gt;Klicken Sie auf einen unterstrichenen Verweis, um zu diesem Thema zu gehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>Corvane Help - %1</source>
        <translation>Corvane-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>corvane::CLockIndicators</name>
    <message>
        <source>&lt;b&gt;CAP&lt;/b&gt;&lt;p&gt;Shown in black while Caps Lock is on.&lt;/p&gt;</source>
        <translation>&lt;b&gt;CAP&lt;/b&gt;&lt;p&gt;Schwarz, solange die Feststelltaste aktiv ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;NUM&lt;/b&gt;&lt;p&gt;Shown in black while Num Lock is on.&lt;/p&gt;</source>
        <translation>&lt;b&gt;NUM&lt;/b&gt;&lt;p&gt;Schwarz, solange die Num-Taste aktiv ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;SCRL&lt;/b&gt;&lt;p&gt;Shown in black while Scroll Lock is on.&lt;/p&gt;</source>
        <translation>&lt;b&gt;SCRL&lt;/b&gt;&lt;p&gt;Schwarz, solange die Rollen-Taste aktiv ist.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>corvane::CMainFrame</name>
    <message>
        <source>&lt;b&gt;Corvane&lt;/b&gt;&lt;p&gt;The main window holds your open diary days. Use the File menu to start or open a day, the Tools menu for the health calculators.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Corvane&lt;/b&gt;&lt;p&gt;Das Hauptfenster enthält Ihre geöffneten Tagebuchtage. Mit dem Menü Datei beginnen oder öffnen Sie einen Tag, das Menü Extras enthält die Gesundheitsrechner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Workspace&lt;/b&gt;&lt;p&gt;Each open diary day has its own window here. Drop .qvd files here to open them.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Arbeitsbereich&lt;/b&gt;&lt;p&gt;Jeder geöffnete Tagebuchtag hat hier sein eigenes Fenster. Ziehen Sie .qvd-Dateien hierher, um sie zu öffnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toolbar&lt;/b&gt;&lt;p&gt;Buttons for the commands you use most. Point at a button to see its name and, in the status bar, what it does.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Werkzeugleiste&lt;/b&gt;&lt;p&gt;Schaltflächen für die häufigsten Befehle. Zeigen Sie auf eine Schaltfläche, um ihren Namen und in der Statusleiste ihre Wirkung zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status bar&lt;/b&gt;&lt;p&gt;Describes the command under the pointer, shows what the selected food means in minutes of your favourite activity, and the state of the Caps Lock, Num Lock and Scroll Lock keys.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Statusleiste&lt;/b&gt;&lt;p&gt;Beschreibt den Befehl unter dem Mauszeiger, zeigt, was das gewählte Lebensmittel in Minuten Ihrer bevorzugten Aktivität bedeutet, und den Zustand der Feststell-, Num- und Rollen-Taste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
</context>
<context>
    <name>corvane::CSpinButton</name>
    <message>
        <source>Spin button</source>
        <translation>Drehfeld</translation>
    </message>
    <message>
        <source>Up and Down keys change the value</source>
        <translation>Die Pfeiltasten nach oben und unten ändern den Wert</translation>
    </message>
</context>
<context>
    <name>corvane::CVelApp</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Press F1 to read about this window and each of its fields in the help.&lt;/p&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Drücken Sie F1, um in der Hilfe mehr über dieses Fenster und jedes seiner Felder zu lesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>Corvane did not close properly. Restore the unsaved changes of %1 (%2)?</source>
        <translation>Corvane wurde nicht ordnungsgemäß beendet. Die nicht gespeicherten Änderungen von %1 (%2) wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>corvane::CVelView</name>
    <message>
        <source>&lt;b&gt;Diary day&lt;/b&gt;&lt;p&gt;Pick a food group and a food on the right and press &lt;b&gt;I Eat&lt;/b&gt; to add one serving to the meal on the left. Select an entry to see its values below, type its grams and press &lt;b&gt;Amt. OK&lt;/b&gt;, or click the window's background for quick amounts.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Tagebuchtag&lt;/b&gt;&lt;p&gt;Wählen Sie rechts eine Lebensmittelgruppe und ein Lebensmittel und drücken Sie &lt;b&gt;Ich esse&lt;/b&gt;, um der Mahlzeit links eine Portion hinzuzufügen. Wählen Sie einen Eintrag, um unten seine Werte zu sehen, geben Sie seine Gramm ein und drücken Sie &lt;b&gt;Menge OK&lt;/b&gt;, oder klicken Sie auf den Fensterhintergrund für schnelle Mengen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>I &amp;Eat</source>
        <translation>Ich &amp;esse</translation>
    </message>
    <message>
        <source>Amount in grams</source>
        <translation>Menge in Gramm</translation>
    </message>
    <message>
        <source>Amt. O&amp;K</source>
        <translation>Menge O&amp;K</translation>
    </message>
    <message>
        <source>Fat warning</source>
        <translation>Fettwarnung</translation>
    </message>
    <message>
        <source>Fat below warning level</source>
        <translation>Fett unter der Warnschwelle</translation>
    </message>
    <message>
        <source>Caloric analysis</source>
        <translation>Kalorienanalyse</translation>
    </message>
    <message>
        <source>&amp;Global</source>
        <translation>&amp;Global</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>Lo&amp;kal</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Umgekehrt</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>One day of eating: its meals, the foods to choose from and the nutrient analysis</source>
        <translation>Ein Tag des Essens: seine Mahlzeiten, die Lebensmittel zur Auswahl und die Nährwertanalyse</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>The meal shown in the list below</source>
        <translation>Die Mahlzeit, die die Liste darunter zeigt</translation>
    </message>
    <message>
        <source>Food group</source>
        <translation>Lebensmittelgruppe</translation>
    </message>
    <message>
        <source>The food group listed below, or the search results</source>
        <translation>Die Lebensmittelgruppe, die darunter aufgelistet ist, oder die Suchergebnisse</translation>
    </message>
    <message>
        <source>Foods of the meal</source>
        <translation>Lebensmittel der Mahlzeit</translation>
    </message>
    <message>
        <source>What was eaten at this meal, with the amounts</source>
        <translation>Was zu dieser Mahlzeit gegessen wurde, mit den Mengen</translation>
    </message>
    <message>
        <source>Foods to choose from</source>
        <translation>Lebensmittel zur Auswahl</translation>
    </message>
    <message>
        <source>Double click a food, or press I Eat, to add it to the meal</source>
        <translation>Doppelklicken Sie auf ein Lebensmittel oder drücken Sie Ich esse, um es der Mahlzeit hinzuzufügen</translation>
    </message>
    <message>
        <source>Removes the selected food from the meal</source>
        <translation>Entfernt das gewählte Lebensmittel aus der Mahlzeit</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Part of a food name to look for; a leading ! looks for the others</source>
        <translation>Ein Teil eines Lebensmittelnamens, nach dem gesucht wird; ein vorangestelltes ! sucht nach den anderen</translation>
    </message>
    <message>
        <source>Adds the selected food to the meal</source>
        <translation>Fügt das gewählte Lebensmittel der Mahlzeit hinzu</translation>
    </message>
    <message>
        <source>The amount of the selected entry, in grams</source>
        <translation>Die Menge des gewählten Eintrags in Gramm</translation>
    </message>
    <message>
        <source>Sets the selected entry to the amount typed</source>
        <translation>Setzt den gewählten Eintrag auf die eingegebene Menge</translation>
    </message>
    <message>
        <source>The selected food's share of energy from fat is at or above the warning level</source>
        <translation>Der Energieanteil aus Fett des gewählten Lebensmittels liegt auf oder über der Warnschwelle</translation>
    </message>
    <message>
        <source>The selected food's share of energy from fat is below the warning level</source>
        <translation>Der Energieanteil aus Fett des gewählten Lebensmittels liegt unter der Warnschwelle</translation>
    </message>
    <message>
        <source>Shows the caloric analysis of the selected food</source>
        <translation>Zeigt die Kalorienanalyse des gewählten Lebensmittels</translation>
    </message>
    <message>
        <source>Searches all foods for the search text</source>
        <translation>Sucht den Suchtext in allen Lebensmitteln</translation>
    </message>
    <message>
        <source>Searches the listed foods for the search text</source>
        <translation>Sucht den Suchtext in den aufgelisteten Lebensmitteln</translation>
    </message>
    <message>
        <source>Lists the food groups in their normal order</source>
        <translation>Listet die Lebensmittelgruppen in ihrer normalen Reihenfolge</translation>
    </message>
    <message>
        <source>Lists the food groups in reverse order</source>
        <translation>Listet die Lebensmittelgruppen in umgekehrter Reihenfolge</translation>
    </message>
    <message>
        <source>Sorts the listed foods by a nutrient, lowest first</source>
        <translation>Sortiert die aufgelisteten Lebensmittel nach einem Nährwert, den niedrigsten zuerst</translation>
    </message>
    <message>
        <source>Sorts the listed foods by a nutrient, highest first</source>
        <translation>Sortiert die aufgelisteten Lebensmittel nach einem Nährwert, den höchsten zuerst</translation>
    </message>
</context>
</TS>