<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChartPainter</name>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>&lt;b&gt;New&lt;/b&gt;&lt;p&gt;Opens a new, empty diary day in its own window. New days are named QV1, QV2 and so on until you save them under a name of your own.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Neu&lt;/b&gt;&lt;p&gt;Öffnet einen neuen, leeren Tagebuchtag in einem eigenen Fenster. Neue Tage heißen QV1, QV2 und so weiter, bis Sie sie unter einem eigenen Namen speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open&lt;/b&gt;&lt;p&gt;Opens a diary day saved before (a &lt;i&gt;.qvd&lt;/i&gt; file) in a new window.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Öffnen&lt;/b&gt;&lt;p&gt;Öffnet einen früher gespeicherten Tagebuchtag (eine &lt;i&gt;.qvd&lt;/i&gt;-Datei) in einem neuen Fenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Das aktive Dokument schließen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt;&lt;p&gt;Closes the active diary window. If the day has changes that are not saved, you are asked whether to save them first.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Schließen&lt;/b&gt;&lt;p&gt;Schließt das aktive Tagebuchfenster. Hat der Tag ungespeicherte Änderungen, werden Sie gefragt, ob sie zuerst gespeichert werden sollen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save&lt;/b&gt;&lt;p&gt;Saves the active diary day under its file name. A day that has never been saved asks for a name first.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Speichern&lt;/b&gt;&lt;p&gt;Speichert den aktiven Tagebuchtag unter seinem Dateinamen. Für einen noch nie gespeicherten Tag wird zuerst nach einem Namen gefragt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save As&lt;/b&gt;&lt;p&gt;Saves the active diary day under a new file name; the window then shows the new name.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Speichern unter&lt;/b&gt;&lt;p&gt;Speichert den aktiven Tagebuchtag unter einem neuen Dateinamen; das Fenster zeigt danach den neuen Namen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Open the diary day of today</source>
        <translation>Den Tagebuchtag von heute öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Today&lt;/b&gt;&lt;p&gt;Opens today's day from the data folder, or a new empty day named after today's date when there is none yet. Saving it keeps it in the data folder without asking for a name.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Heute&lt;/b&gt;&lt;p&gt;Öffnet den heutigen Tag aus dem Datenordner oder, wenn es ihn noch nicht gibt, einen neuen leeren Tag mit dem heutigen Datum als Namen. Beim Speichern bleibt er im Datenordner, ohne dass nach einem Namen gefragt wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Pre&amp;vious Day</source>
        <translation>&amp;Vorheriger Tag</translation>
    </message>
    <message>
        <source>Open the day before the active day</source>
        <translation>Den Tag vor dem aktiven Tag öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Previous Day&lt;/b&gt;&lt;p&gt;Opens the day before the active dated day, or an empty day of that date when it has no file yet. A day already open is brought to the front. Only for days of the data folder.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Vorheriger Tag&lt;/b&gt;&lt;p&gt;Öffnet den Tag vor dem aktiven datierten Tag oder einen leeren Tag dieses Datums, wenn es noch keine Datei gibt. Ein bereits geöffneter Tag wird nach vorn geholt. Nur für Tage des Datenordners.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Open the day after the active day</source>
        <translation>Den Tag nach dem aktiven Tag öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next Day&lt;/b&gt;&lt;p&gt;Opens the day after the active dated day, or an empty day of that date when it has no file yet. A day already open is brought to the front. Only for days of the data folder.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Nächster Tag&lt;/b&gt;&lt;p&gt;Öffnet den Tag nach dem aktiven datierten Tag oder einen leeren Tag dieses Datums, wenn es noch keine Datei gibt. Ein bereits geöffneter Tag wird nach vorn geholt. Nur für Tage des Datenordners.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>&amp;Go to Day...</source>
        <translation>&amp;Gehe zu Tag...</translation>
    </message>
    <message>
        <source>Choose a day in a calendar and open it</source>
        <translation>Einen Tag im Kalender wählen und öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Go to Day&lt;/b&gt;&lt;p&gt;Shows a calendar in which the days that have a file are marked. Double-click a day or press Enter to open it.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Gehe zu Tag&lt;/b&gt;&lt;p&gt;Zeigt einen Kalender, in dem die Tage mit einer Datei markiert sind. Doppelklicken Sie auf einen Tag oder drücken Sie die Eingabetaste, um ihn zu öffnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Go to Day</source>
        <translation>Gehe zu Tag</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Print Setup&lt;/b&gt;&lt;p&gt;Chooses the printer, the paper and its orientation for the printed reports.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Druckereinrichtung&lt;/b&gt;&lt;p&gt;Wählt den Drucker, das Papier und seine Ausrichtung für die gedruckten Berichte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Print&lt;/b&gt;&lt;p&gt;Prints the nutritional analysis of the active diary day: every meal with its foods and amounts, the meal and day totals and the comparison with your recommended daily intake.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Drucken&lt;/b&gt;&lt;p&gt;Druckt die Nährwertanalyse des aktiven Tagebuchtags: jede Mahlzeit mit ihren Lebensmitteln und Mengen, die Summen der Mahlzeiten und des Tages und den Vergleich mit Ihrer empfohlenen Tageszufuhr.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt verwendete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Recent file&lt;/b&gt;&lt;p&gt;Opens one of the four diary days you used last.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Zuletzt verwendete Datei&lt;/b&gt;&lt;p&gt;Öffnet einen der vier zuletzt verwendeten Tagebuchtage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt nach dem Speichern von Dokumenten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Exit&lt;/b&gt;&lt;p&gt;Ends the program. For every diary day with unsaved changes you are asked whether to save it.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Beenden&lt;/b&gt;&lt;p&gt;Beendet das Programm. Für jeden Tagebuchtag mit ungespeicherten Änderungen werden Sie gefragt, ob er gespeichert werden soll.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change of the day</source>
        <translation>Die letzte Änderung des Tages rückgängig machen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt;&lt;p&gt;Takes back the last change of the active diary day: a food eaten, an amount, a deleted food, or a meal cut, pasted or cleared. Undo again to go further back; the history lasts until the window is closed.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Rückgängig&lt;/b&gt;&lt;p&gt;Nimmt die letzte Änderung des aktiven Tagebuchtags zurück: ein gegessenes Lebensmittel, eine Menge, ein gelöschtes Lebensmittel oder eine ausgeschnittene, eingefügte oder geleerte Mahlzeit. Erneut Rückgängig geht weiter zurück; der Verlauf bleibt erhalten, bis das Fenster geschlossen wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Redo&lt;/b&gt;&lt;p&gt;Makes again the change that Undo took back last. A new change of the day ends what can be redone.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Wiederholen&lt;/b&gt;&lt;p&gt;Führt die Änderung erneut aus, die Rückgängig zuletzt zurückgenommen hat. Eine neue Änderung des Tages beendet, was wiederholt werden kann.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t Meal</source>
        <translation>Mahlzeit &amp;ausschneiden</translation>
    </message>
    <message>
        <source>Move all foods from current meal to clipboard</source>
        <translation>Alle Lebensmittel der aktuellen Mahlzeit in die Zwischenablage verschieben</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cut Meal&lt;/b&gt;&lt;p&gt;Moves every food of the meal shown to the meal clipboard and leaves the meal empty. Paste it into another meal or another day.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Mahlzeit ausschneiden&lt;/b&gt;&lt;p&gt;Verschiebt alle Lebensmittel der gezeigten Mahlzeit in die Mahlzeiten-Zwischenablage und lässt die Mahlzeit leer. Fügen Sie sie in eine andere Mahlzeit oder einen anderen Tag ein.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cut Meal</source>
        <translation>Mahlzeit ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Meal</source>
        <translation>Mahlzeit &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy all foods from current meal to clipboard</source>
        <translation>Alle Lebensmittel der aktuellen Mahlzeit in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Meal&lt;/b&gt;&lt;p&gt;Copies every food of the meal shown to the meal clipboard; the meal stays as it is.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Mahlzeit kopieren&lt;/b&gt;&lt;p&gt;Kopiert alle Lebensmittel der gezeigten Mahlzeit in die Mahlzeiten-Zwischenablage; die Mahlzeit bleibt, wie sie ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Copy Meal</source>
        <translation>Mahlzeit kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Meal</source>
        <translation>Mahlzeit ei&amp;nfügen</translation>
    </message>
    <message>
        <source>Insert all foods from clipboard to current meal</source>
        <translation>Alle Lebensmittel aus der Zwischenablage in die aktuelle Mahlzeit einfügen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste Meal&lt;/b&gt;&lt;p&gt;Inserts the foods of the meal clipboard into the meal shown. The clipboard keeps them, so you can paste the same meal into several days.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Mahlzeit einfügen&lt;/b&gt;&lt;p&gt;Fügt die Lebensmittel der Mahlzeiten-Zwischenablage in die gezeigte Mahlzeit ein. Die Zwischenablage behält sie, sodass Sie dieselbe Mahlzeit in mehrere Tage einfügen können.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Paste Meal</source>
        <translation>Mahlzeit einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear Meal</source>
        <translation>Mahlzeit &amp;leeren</translation>
    </message>
    <message>
        <source>Delete all foods from current meal</source>
        <translation>Alle Lebensmittel der aktuellen Mahlzeit löschen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Meal&lt;/b&gt;&lt;p&gt;Deletes every food of the meal shown.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Mahlzeit leeren&lt;/b&gt;&lt;p&gt;Löscht alle Lebensmittel der gezeigten Mahlzeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Clear Meal</source>
        <translation>Mahlzeit leeren</translation>
    </message>
    <message>
        <source>Save Meal as Personal &amp;Food...</source>
        <translation>Mahlzeit als eigenes Lebensmittel &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the foods of the current meal as one personal food</source>
        <translation>Die Lebensmittel der aktuellen Mahlzeit als ein eigenes Lebensmittel speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save Meal as Personal Food&lt;/b&gt;&lt;p&gt;Adds the meal shown to your personal foods as one food: a recipe. Its serving is the whole meal, or one of the portions you give.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Mahlzeit als eigenes Lebensmittel speichern&lt;/b&gt;&lt;p&gt;Fügt die gezeigte Mahlzeit Ihren eigenen Lebensmitteln als ein Lebensmittel hinzu: ein Rezept. Seine Portion ist die ganze Mahlzeit oder eine der Portionen, die Sie angeben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Caloric analysis ...</source>
        <translation>&amp;Kalorienanalyse ...</translation>
    </message>
    <message>
        <source>Chart the shares of energy from protein, carbohydrate and fat for the day</source>
        <translation>Die Anteile der Energie aus Eiweiß, Kohlenhydraten und Fett am Tag als Diagramm zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Caloric analysis&lt;/b&gt;&lt;p&gt;Shows two charts of the day: how much of its energy comes from protein, carbohydrate and fat, and how many grams of each you ate.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Kalorienanalyse&lt;/b&gt;&lt;p&gt;Zeigt zwei Diagramme des Tages: wie viel seiner Energie aus Eiweiß, Kohlenhydraten und Fett stammt und wie viele Gramm davon Sie jeweils gegessen haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Nutrient analysis ...</source>
        <translation>&amp;Nährstoffanalyse ...</translation>
    </message>
    <message>
        <source>Chart how a nutrient of the day is spread over the meals</source>
        <translation>Als Diagramm zeigen, wie sich ein Nährstoff des Tages auf die Mahlzeiten verteilt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nutrient analysis&lt;/b&gt;&lt;p&gt;Charts, for a nutrient you choose, how the day's total is spread over the six meals. The chart can be printed.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Nährstoffanalyse&lt;/b&gt;&lt;p&gt;Zeigt für einen Nährstoff Ihrer Wahl, wie sich die Tagessumme auf die sechs Mahlzeiten verteilt. Das Diagramm kann gedruckt werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toolbar&lt;/b&gt;&lt;p&gt;Shows or hides the row of buttons below the menu.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Werkzeugleiste&lt;/b&gt;&lt;p&gt;Blendet die Reihe der Schaltflächen unter dem Menü ein oder aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status Bar&lt;/b&gt;&lt;p&gt;Shows or hides the line at the bottom of the window with command descriptions, the energy equivalent of the selected food and the keyboard lock keys.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Statusleiste&lt;/b&gt;&lt;p&gt;Blendet die Zeile am unteren Fensterrand mit den Befehlsbeschreibungen, dem Energiegegenwert des gewählten Lebensmittels und den Feststelltasten der Tastatur ein oder aus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Weight Control Plan ...</source>
        <translation>&amp;Gewichtskontrollplan ...</translation>
    </message>
    <message>
        <source>Set up plan to control your weight</source>
        <translation>Einen Plan zur Kontrolle Ihres Gewichts aufstellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Weight Control Plan&lt;/b&gt;&lt;p&gt;Projects your weight day by day from a set of saved diary days, your activity level and your current weight.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Gewichtskontrollplan&lt;/b&gt;&lt;p&gt;Berechnet Ihr Gewicht Tag für Tag voraus, aus einer Reihe gespeicherter Tagebuchtage, Ihrem Aktivitätsniveau und Ihrem aktuellen Gewicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Weight Control Plan</source>
        <translation>Gewichtskontrollplan</translation>
    </message>
    <message>
        <source>&amp;Desirable weight ...</source>
        <translation>&amp;Wünschenswertes Gewicht ...</translation>
    </message>
    <message>
        <source>Find your ideal weight</source>
        <translation>Ihr Idealgewicht ermitteln</translation>
    </message>
    <message>
        <source>&lt;b&gt;Desirable weight&lt;/b&gt;&lt;p&gt;Shows the range of normal body weight for your height, sex and age group.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Wünschenswertes Gewicht&lt;/b&gt;&lt;p&gt;Zeigt den Bereich des normalen Körpergewichts für Ihre Größe, Ihr Geschlecht und Ihre Altersgruppe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Body Mass Index ...</source>
        <translation>&amp;Body-Mass-Index ...</translation>
    </message>
    <message>
        <source>Determine your body mass index</source>
        <translation>Ihren Body-Mass-Index bestimmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Body Mass Index&lt;/b&gt;&lt;p&gt;Computes your body mass index from weight and height and compares it with an average and an obesity value.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Body-Mass-Index&lt;/b&gt;&lt;p&gt;Berechnet Ihren Body-Mass-Index aus Gewicht und Größe und vergleicht ihn mit einem Durchschnitts- und einem Adipositaswert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Target Heart Rate ...</source>
        <translation>&amp;Zielherzfrequenz ...</translation>
    </message>
    <message>
        <source>Determine your target heart rate</source>
        <translation>Ihre Zielherzfrequenz bestimmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Target Heart Rate&lt;/b&gt;&lt;p&gt;Derives your maximum heart rate and the training range from your age, and rates a pulse counted during exercise.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Zielherzfrequenz&lt;/b&gt;&lt;p&gt;Leitet Ihre maximale Herzfrequenz und den Trainingsbereich aus Ihrem Alter ab und bewertet einen beim Training gezählten Puls.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Target Heart Rate</source>
        <translation>Zielherzfrequenz</translation>
    </message>
    <message>
        <source>&amp;Weight Tracker ...</source>
        <translation>Gewichts&amp;tagebuch ...</translation>
    </message>
    <message>
        <source>Keep track of your weight loss progress</source>
        <translation>Den Fortschritt Ihrer Gewichtsabnahme verfolgen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Weight Tracker&lt;/b&gt;&lt;p&gt;Keeps a weekly weight history for each user and charts it.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Gewichtstagebuch&lt;/b&gt;&lt;p&gt;Führt für jeden Benutzer einen wöchentlichen Gewichtsverlauf und zeigt ihn als Diagramm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Weight Tracker</source>
        <translation>Gewichtstagebuch</translation>
    </message>
    <message>
        <source>D&amp;iet Tracker ...</source>
        <translation>&amp;Diättagebuch ...</translation>
    </message>
    <message>
        <source>Keep track of your diet</source>
        <translation>Ihre Ernährung verfolgen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Diet Tracker&lt;/b&gt;&lt;p&gt;Keeps, for each user, the calories from protein, carbohydrate and fat of saved diary days and charts them.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Diättagebuch&lt;/b&gt;&lt;p&gt;Führt für jeden Benutzer die Kalorien aus Eiweiß, Kohlenhydraten und Fett gespeicherter Tagebuchtage und zeigt sie als Diagramm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Diet Tracker</source>
        <translation>Diättagebuch</translation>
    </message>
    <message>
        <source>Caloric &amp;need ...</source>
        <translation>&amp;Kalorienbedarf ...</translation>
    </message>
    <message>
        <source>Determine your caloric and nutrient requirements</source>
        <translation>Ihren Kalorien- und Nährstoffbedarf bestimmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Caloric need&lt;/b&gt;&lt;p&gt;Computes the energy you need per day and your recommended daily intake of each nutrient from your age, ideal weight and activity level.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Kalorienbedarf&lt;/b&gt;&lt;p&gt;Berechnet aus Ihrem Alter, Idealgewicht und Aktivitätsniveau die Energie, die Sie am Tag brauchen, und Ihre empfohlene Tageszufuhr jedes Nährstoffs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Caloric &amp;expenditure ...</source>
        <translation>Kalorien&amp;verbrauch ...</translation>
    </message>
    <message>
        <source>Determine caloric expenditure of common activities and exercises</source>
        <translation>Den Kalorienverbrauch üblicher Tätigkeiten und Übungen bestimmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Caloric expenditure&lt;/b&gt;&lt;p&gt;Shows how much energy 130 activities and exercises burn for your weight and the time you spend on them, and sets your favourite activity.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Kalorienverbrauch&lt;/b&gt;&lt;p&gt;Zeigt, wie viel Energie 130 Tätigkeiten und Übungen bei Ihrem Gewicht und der aufgewendeten Zeit verbrauchen, und legt Ihre Lieblingstätigkeit fest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Search Food by Name</source>
        <translation>Lebensmittel nach &amp;Namen suchen</translation>
    </message>
    <message>
        <source>Find foods by a part of their name</source>
        <translation>Lebensmittel nach einem Teil ihres Namens finden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Search Food by Name&lt;/b&gt;&lt;p&gt;Replaces the food group list by a search field: type a part of a food's name and search the whole database or the list shown.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Lebensmittel nach Namen suchen&lt;/b&gt;&lt;p&gt;Ersetzt die Liste der Lebensmittelgruppen durch ein Suchfeld: Geben Sie einen Teil eines Lebensmittelnamens ein und durchsuchen Sie die ganze Datenbank oder die gezeigte Liste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Search Food by Name</source>
        <translation>Lebensmittel nach Namen suchen</translation>
    </message>
    <message>
        <source>Search &amp;by Words</source>
        <translation>Nach &amp;Wörtern suchen</translation>
    </message>
    <message>
        <source>Search foods by the words of the search text: any order, singular or plural, common synonyms</source>
        <translation>Lebensmittel nach den Wörtern des Suchtexts suchen: in beliebiger Reihenfolge, Einzahl oder Mehrzahl, übliche Synonyme</translation>
    </message>
    <message>
        <source>&lt;b&gt;Search by Words&lt;/b&gt;&lt;p&gt;When checked, Global finds the foods whose names have all the words you type, in any order and as the beginnings of words, without regard to case, accents, singular or plural, and with common other names (yoghurt, yogurt); the best matches come first. When not checked, Global lists the names that contain the text as you typed it, and searches by words only when that finds nothing.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Nach Wörtern suchen&lt;/b&gt;&lt;p&gt;Wenn angekreuzt, findet Global die Lebensmittel, deren Namen alle eingegebenen Wörter enthalten, in beliebiger Reihenfolge und als Wortanfänge, ohne Rücksicht auf Groß- und Kleinschreibung, Akzente, Einzahl oder Mehrzahl und mit üblichen anderen Namen (yoghurt, yogurt); die besten Treffer kommen zuerst. Wenn nicht angekreuzt, listet Global die Namen, die den Text so enthalten, wie Sie ihn eingegeben haben, und sucht nur dann nach Wörtern, wenn das nichts findet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Show Food &amp;Groups</source>
        <translation>Lebensmittel&amp;gruppen zeigen</translation>
    </message>
    <message>
        <source>Choose foods from their food group</source>
        <translation>Lebensmittel aus ihrer Lebensmittelgruppe wählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show Food Groups&lt;/b&gt;&lt;p&gt;Brings back the food group list, so that you pick foods group by group.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Lebensmittelgruppen zeigen&lt;/b&gt;&lt;p&gt;Holt die Liste der Lebensmittelgruppen zurück, sodass Sie Lebensmittel Gruppe für Gruppe wählen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Show Food Groups</source>
        <translation>Lebensmittelgruppen zeigen</translation>
    </message>
    <message>
        <source>&amp;Personal Food Database</source>
        <translation>&amp;Eigene Lebensmitteldatenbank</translation>
    </message>
    <message>
        <source>List the foods of your personal food file</source>
        <translation>Die Lebensmittel Ihrer eigenen Lebensmitteldatei auflisten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Personal Food Database&lt;/b&gt;&lt;p&gt;Lists the foods of your own food file, userfood.txt.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Eigene Lebensmitteldatenbank&lt;/b&gt;&lt;p&gt;Listet die Lebensmittel Ihrer eigenen Lebensmitteldatei userfood.txt auf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Personal Food Database</source>
        <translation>Eigene Lebensmitteldatenbank</translation>
    </message>
    <message>
        <source>Add, change and delete your personal foods</source>
        <translation>Ihre eigenen Lebensmittel hinzufügen, ändern und löschen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Personal Foods&lt;/b&gt;&lt;p&gt;Lists your own foods with their values per serving and lets you add new ones, change them and delete them. Every food keeps its number, so the diaries that use it go on showing it; a deleted food shows as "(deleted)".&lt;/p&gt;</source>
        <translation>&lt;b&gt;Eigene Lebensmittel&lt;/b&gt;&lt;p&gt;Listet Ihre eigenen Lebensmittel mit ihren Werten je Portion und lässt Sie neue hinzufügen, sie ändern und löschen. Jedes Lebensmittel behält seine Nummer, sodass die Tagebücher, die es verwenden, es weiter zeigen; ein gelöschtes Lebensmittel erscheint als „(deleted)“.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Re&amp;verse Food Group List</source>
        <translation>Lebensmittelgruppen &amp;umkehren</translation>
    </message>
    <message>
        <source>Reverse the order of the food groups</source>
        <translation>Die Reihenfolge der Lebensmittelgruppen umkehren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse Food Group List&lt;/b&gt;&lt;p&gt;Lists the food groups from the last to the first, or back again.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Lebensmittelgruppen umkehren&lt;/b&gt;&lt;p&gt;Listet die Lebensmittelgruppen von der letzten bis zur ersten oder wieder zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Data Folder...</source>
        <translation>&amp;Datenordner...</translation>
    </message>
    <message>
        <source>Show or change the folder of your personal data</source>
        <translation>Den Ordner Ihrer persönlichen Daten zeigen oder ändern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Data Folder&lt;/b&gt;&lt;p&gt;Shows the folder that holds your personal foods (userfood.txt), the weight and diet trackers (wt.dat, dt.dat) and your dated days (days/). Choose another folder or open it in the file manager.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Datenordner&lt;/b&gt;&lt;p&gt;Zeigt den Ordner mit Ihren eigenen Lebensmitteln (userfood.txt), dem Gewichts- und dem Diättagebuch (wt.dat, dt.dat) und Ihren datierten Tagen (days/). Wählen Sie einen anderen Ordner oder öffnen Sie ihn in der Dateiverwaltung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>E&amp;inheiten...</translation>
    </message>
    <message>
        <source>Choose the units of energy, body weight and height</source>
        <translation>Die Einheiten für Energie, Körpergewicht und Größe wählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Units&lt;/b&gt;&lt;p&gt;Shows energy in kilocalories or kilojoules, body weight in pounds or kilograms and height in feet and inches or centimetres, in the panel, the printouts and the tools. Your files keep their values whichever units you choose.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Einheiten&lt;/b&gt;&lt;p&gt;Zeigt Energie in Kilokalorien oder Kilojoule, Körpergewicht in Pfund oder Kilogramm und Größe in Fuß und Zoll oder Zentimetern, in der Anzeige, den Ausdrucken und den Werkzeugen. Ihre Dateien behalten ihre Werte, welche Einheiten Sie auch wählen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open &amp;Today at Start</source>
        <translation>Beim Start &amp;heute öffnen</translation>
    </message>
    <message>
        <source>Start with today's day instead of a new diary</source>
        <translation>Mit dem heutigen Tag statt einem neuen Tagebuch starten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Open Today at Start&lt;/b&gt;&lt;p&gt;When checked, Corvane starts on today's day of the data folder instead of a new diary named QV1.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Beim Start heute öffnen&lt;/b&gt;&lt;p&gt;Wenn angekreuzt, startet Corvane mit dem heutigen Tag des Datenordners statt mit einem neuen Tagebuch namens QV1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose Printer &amp;Font ...</source>
        <translation>Drucker&amp;schrift wählen ...</translation>
    </message>
    <message>
        <source>Select font for printed nutritional analysis</source>
        <translation>Die Schrift für die gedruckte Nährwertanalyse wählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose Printer Font&lt;/b&gt;&lt;p&gt;Chooses the font of the printed reports for this session.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Druckerschrift wählen&lt;/b&gt;&lt;p&gt;Wählt die Schrift der gedruckten Berichte für diese Sitzung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose Screen &amp;Color ...</source>
        <translation>Bildschirm&amp;farbe wählen ...</translation>
    </message>
    <message>
        <source>Choose the background colour of the diary windows</source>
        <translation>Die Hintergrundfarbe der Tagebuchfenster wählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose Screen Color&lt;/b&gt;&lt;p&gt;Chooses the background colour of the diary windows. The colour is kept for the next start.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Bildschirmfarbe wählen&lt;/b&gt;&lt;p&gt;Wählt die Hintergrundfarbe der Tagebuchfenster. Die Farbe bleibt für den nächsten Start erhalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Choose Screen Color</source>
        <translation>Bildschirmfarbe wählen</translation>
    </message>
    <message>
        <source>Set Fat &amp;Warning Level ...</source>
        <translation>Fe&amp;ttwarnstufe festlegen ...</translation>
    </message>
    <message>
        <source>Set warning flag when fat calories exceeds threshold</source>
        <translation>Eine Warnung setzen, wenn die Fettkalorien eine Schwelle überschreiten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set Fat Warning Level&lt;/b&gt;&lt;p&gt;Sets the share of energy from fat at which a food is marked as too rich in fat.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Fettwarnstufe festlegen&lt;/b&gt;&lt;p&gt;Legt den Anteil der Energie aus Fett fest, ab dem ein Lebensmittel als zu fettreich markiert wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set &amp;Nutrient Intake Preference ...</source>
        <translation>&amp;Bevorzugte Nährstoffzufuhr festlegen ...</translation>
    </message>
    <message>
        <source>Color of the RDA analysis bars will reflect your preferred nutrient intake levels.</source>
        <translation>Die Farbe der Balken der Tageszufuhr-Analyse zeigt Ihre bevorzugte Nährstoffzufuhr.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Set Nutrient Intake Preference&lt;/b&gt;&lt;p&gt;Sets, per nutrient, the range of the recommended daily intake you aim for; the analysis bars are coloured against it.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Bevorzugte Nährstoffzufuhr festlegen&lt;/b&gt;&lt;p&gt;Legt je Nährstoff den Bereich der empfohlenen Tageszufuhr fest, den Sie anstreben; die Analysebalken werden danach eingefärbt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Set Nutrient Intake Preference</source>
        <translation>Bevorzugte Nährstoffzufuhr festlegen</translation>
    </message>
    <message>
        <source>&amp;Left Mouse Button Quick Input On</source>
        <translation>Schnelleingabe mit &amp;linker Maustaste ein</translation>
    </message>
    <message>
        <source>Open the quick input menu with the left mouse button</source>
        <translation>Das Schnelleingabemenü mit der linken Maustaste öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Left Mouse Button Quick Input&lt;/b&gt;&lt;p&gt;When checked, a left click on the diary window's background opens the quick input menu of common amounts.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Schnelleingabe mit linker Maustaste&lt;/b&gt;&lt;p&gt;Wenn angekreuzt, öffnet ein Linksklick auf den Hintergrund des Tagebuchfensters das Schnelleingabemenü mit üblichen Mengen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Gram Quick Input Mode</source>
        <translation>Schnelleingabe in &amp;Gramm</translation>
    </message>
    <message>
        <source>The right mouse button offers amounts in grams</source>
        <translation>Die rechte Maustaste bietet Mengen in Gramm an</translation>
    </message>
    <message>
        <source>&lt;b&gt;Gram Quick Input Mode&lt;/b&gt;&lt;p&gt;The right mouse button offers amounts in grams.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Schnelleingabe in Gramm&lt;/b&gt;&lt;p&gt;Die rechte Maustaste bietet Mengen in Gramm an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Ounce Quick Input Mode</source>
        <translation>Schnelleingabe in &amp;Unzen</translation>
    </message>
    <message>
        <source>The right mouse button offers amounts in ounces</source>
        <translation>Die rechte Maustaste bietet Mengen in Unzen an</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ounce Quick Input Mode&lt;/b&gt;&lt;p&gt;The right mouse button offers amounts in ounces.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Schnelleingabe in Unzen&lt;/b&gt;&lt;p&gt;Die rechte Maustaste bietet Mengen in Unzen an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Serving Quick Input Mode</source>
        <translation>Schnelleingabe in &amp;Portionen</translation>
    </message>
    <message>
        <source>The right mouse button offers amounts in servings</source>
        <translation>Die rechte Maustaste bietet Mengen in Portionen an</translation>
    </message>
    <message>
        <source>&lt;b&gt;Serving Quick Input Mode&lt;/b&gt;&lt;p&gt;The right mouse button offers amounts in servings.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Schnelleingabe in Portionen&lt;/b&gt;&lt;p&gt;Die rechte Maustaste bietet Mengen in Portionen an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Find food lowest in a nutrient</source>
        <translation>Lebensmittel mit dem geringsten Nährstoffgehalt finden</translation>
    </message>
    <message>
        <source>Find the food of the day lowest in a nutrient</source>
        <translation>Das Lebensmittel des Tages mit dem geringsten Gehalt eines Nährstoffs finden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Find food lowest in a nutrient&lt;/b&gt;&lt;p&gt;Selects the food of the day that gives the least of a nutrient you choose. Used again, it goes on in the next meals.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Lebensmittel mit dem geringsten Nährstoffgehalt finden&lt;/b&gt;&lt;p&gt;Wählt das Lebensmittel des Tages, das am wenigsten von einem Nährstoff Ihrer Wahl liefert. Erneut verwendet, sucht es in den nächsten Mahlzeiten weiter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Find food highest in a nutrient</source>
        <translation>Lebensmittel mit dem höchsten Nährstoffgehalt finden</translation>
    </message>
    <message>
        <source>Find the food of the day highest in a nutrient</source>
        <translation>Das Lebensmittel des Tages mit dem höchsten Gehalt eines Nährstoffs finden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Find food highest in a nutrient&lt;/b&gt;&lt;p&gt;Selects the food of the day that gives the most of a nutrient you choose. Used again, it goes on in the next meals.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Lebensmittel mit dem höchsten Nährstoffgehalt finden&lt;/b&gt;&lt;p&gt;Wählt das Lebensmittel des Tages, das am meisten von einem Nährstoff Ihrer Wahl liefert. Erneut verwendet, sucht es in den nächsten Mahlzeiten weiter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort Foods &amp;Ascending ...</source>
        <translation>Lebensmittel &amp;aufsteigend sortieren ...</translation>
    </message>
    <message>
        <source>Sort the listed foods by a nutrient, lowest first</source>
        <translation>Die gelisteten Lebensmittel nach einem Nährstoff sortieren, den niedrigsten zuerst</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sort Foods Ascending&lt;/b&gt;&lt;p&gt;Opens the menu of the sort button beside the food list: the listed foods sorted by the nutrient you choose, lowest first.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Lebensmittel aufsteigend sortieren&lt;/b&gt;&lt;p&gt;Öffnet das Menü der Sortierschaltfläche neben der Lebensmittelliste: die gelisteten Lebensmittel nach dem gewählten Nährstoff sortiert, den niedrigsten zuerst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sort Foods &amp;Descending ...</source>
        <translation>Lebensmittel a&amp;bsteigend sortieren ...</translation>
    </message>
    <message>
        <source>Sort the listed foods by a nutrient, highest first</source>
        <translation>Die gelisteten Lebensmittel nach einem Nährstoff sortieren, den höchsten zuerst</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sort Foods Descending&lt;/b&gt;&lt;p&gt;Opens the menu of the sort button beside the food list: the listed foods sorted by the nutrient you choose, highest first.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Lebensmittel absteigend sortieren&lt;/b&gt;&lt;p&gt;Öffnet das Menü der Sortierschaltfläche neben der Lebensmittelliste: die gelisteten Lebensmittel nach dem gewählten Nährstoff sortiert, den höchsten zuerst.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cascade&lt;/b&gt;&lt;p&gt;Arranges the diary windows so that they overlap with their titles visible.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Überlappend&lt;/b&gt;&lt;p&gt;Ordnet die Tagebuchfenster so an, dass sie sich mit sichtbaren Titeln überlappen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Die Fenster nebeneinander ohne Überlappung anordnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tile&lt;/b&gt;&lt;p&gt;Arranges the diary windows side by side.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Nebeneinander&lt;/b&gt;&lt;p&gt;Ordnet die Tagebuchfenster nebeneinander an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>Symbole &amp;anordnen</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window</source>
        <translation>Die Symbole am unteren Fensterrand anordnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrange Icons&lt;/b&gt;&lt;p&gt;Lines up the minimized diary windows at the bottom.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Symbole anordnen&lt;/b&gt;&lt;p&gt;Reiht die minimierten Tagebuchfenster unten auf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation>Die Hilfethemen auflisten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Index&lt;/b&gt;&lt;p&gt;Opens the help window at the list of topics.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Index&lt;/b&gt;&lt;p&gt;Öffnet das Hilfefenster bei der Themenliste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Display instructions about how to use help</source>
        <translation>Anleitung zur Verwendung der Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Using Help&lt;/b&gt;&lt;p&gt;Explains how to move around in the help window.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Hilfe verwenden&lt;/b&gt;&lt;p&gt;Erklärt, wie man sich im Hilfefenster bewegt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Inf&amp;o ...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;About&lt;/b&gt;&lt;p&gt;Shows the program's name and version and facts about this computer.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Info&lt;/b&gt;&lt;p&gt;Zeigt den Namen und die Version des Programms und Angaben zu diesem Computer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum aktuellen Befehl anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;p&gt;Opens the help topic of the window you are working in.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;&lt;p&gt;Öffnet das Hilfethema des Fensters, in dem Sie arbeiten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>What's This?</source>
        <translation>Direkthilfe</translation>
    </message>
    <message>
        <source>Context sensitive help: Display help for clicked on buttons, menus and windows</source>
        <translation>Kontextbezogene Hilfe: Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context help&lt;/b&gt;&lt;p&gt;Click this button, then any button, menu item or control to read what it does.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Kontexthilfe&lt;/b&gt;&lt;p&gt;Klicken Sie auf diese Schaltfläche und dann auf eine beliebige Schaltfläche, einen Menüpunkt oder ein Bedienelement, um zu lesen, was es tut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Context help</source>
        <translation>Kontexthilfe</translation>
    </message>
    <message>
        <source>N&amp;ext Day</source>
        <translation>Nächs&amp;ter Tag</translation>
    </message>
    <message>
        <source>Personal F&amp;oods...</source>
        <translation>Eigene Lebens&amp;mittel...</translation>
    </message>
    <message>
        <source>Days &amp;Report...</source>
        <translation>Tagesbe&amp;richt...</translation>
    </message>
    <message>
        <source>Look back over a range of dated days</source>
        <translation>Auf einen Zeitraum datierter Tage zurückblicken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Days Report&lt;/b&gt;&lt;p&gt;Shows the dated days of a range with their totals, the average day, the lowest and highest days, the days outside your preferred energy and the foods that brought the most energy, fat, saturated fat and cholesterol; as a chart, CSV or PDF.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Tagesbericht&lt;/b&gt;&lt;p&gt;Zeigt die datierten Tage eines Zeitraums mit ihren Summen, den Durchschnittstag, die niedrigsten und höchsten Tage, die Tage außerhalb Ihrer bevorzugten Energie und die Lebensmittel, die am meisten Energie, Fett, gesättigte Fettsäuren und Cholesterin brachten; als Diagramm, CSV oder PDF.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export the active day as CSV, JSON or PDF</source>
        <translation>Den aktiven Tag als CSV, JSON oder PDF exportieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Export&lt;/b&gt;&lt;p&gt;Writes the active day as comma-separated values (one row per entry), as JSON (all six meals), or its printed analysis as a PDF, chosen by the file type.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Exportieren&lt;/b&gt;&lt;p&gt;Schreibt den aktiven Tag als kommagetrennte Werte (eine Zeile je Eintrag), als JSON (alle sechs Mahlzeiten) oder seine gedruckte Analyse als PDF, je nach Dateityp.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DaysReport</name>
    <message>
        <source>Energy per day (kcal)</source>
        <translation>Energie pro Tag (kcal)</translation>
    </message>
    <message>
        <source>Preferred range</source>
        <translation>Bevorzugter Bereich</translation>
    </message>
    <message>
        <source>Energy shares per day (%)</source>
        <translation>Energieanteile pro Tag (%)</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&lt;p&gt;No weights are recorded for this user.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Für diesen Benutzer sind keine Gewichte aufgezeichnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>week %1: %2</source>
        <translation>Woche %1: %2</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Days report %1 to %2&lt;/h2&gt;&lt;p&gt;%3 of %4 days with entries.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tagesbericht %1 bis %2&lt;/h2&gt;&lt;p&gt;%3 von %4 Tagen mit Einträgen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&lt;th&gt;Fat %&lt;/th&gt;&lt;th&gt;Protein %&lt;/th&gt;&lt;th&gt;Carb. %&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;th&gt;Fett %&lt;/th&gt;&lt;th&gt;Eiweiß %&lt;/th&gt;&lt;th&gt;KH %&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Average day&lt;/h3&gt;&lt;table border=1 cellspacing=0 cellpadding=2&gt;&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Average&lt;/th&gt;&lt;th&gt;Lowest&lt;/th&gt;&lt;th&gt;Highest&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;h3&gt;Durchschnittstag&lt;/h3&gt;&lt;table border=1 cellspacing=0 cellpadding=2&gt;&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Durchschnitt&lt;/th&gt;&lt;th&gt;Niedrigster&lt;/th&gt;&lt;th&gt;Höchster&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Energy on average from fat %1% (at most %2%), carbohydrate %3% (at least %4%), protein %5%.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Energie im Durchschnitt aus Fett %1% (höchstens %2%), Kohlenhydraten %3% (mindestens %4%), Eiweiß %5%.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 above your preferred range (%2 to %3): %4&lt;br&gt;Below it: %5&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 über Ihrem bevorzugten Bereich (%2 bis %3): %4&lt;br&gt;Darunter: %5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 above the recommended intake (%2): %3&lt;br&gt;Below it: %4&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 über der empfohlenen Zufuhr (%2): %3&lt;br&gt;Darunter: %4&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Most %1&lt;/h3&gt;&lt;table cellpadding=2&gt;</source>
        <translation>&lt;h3&gt;Am meisten %1&lt;/h3&gt;&lt;table cellpadding=2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none&lt;/p&gt;</source>
        <translation>&lt;p&gt;keine&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Weight of %1 by week (%2)</source>
        <translation>Gewicht von %1 nach Wochen (%2)</translation>
    </message>
    <message>
        <source>Days report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Days report %1 to %2</source>
        <translation>Tagesbericht %1 bis %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Serving &amp;weight</source>
        <translation>Portions&amp;gewicht</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <translation>%1 (%2):</translation>
    </message>
</context>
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
    <name>corvane::CBodyMassIndexDlg</name>
    <message>
        <source>Body Mass Index</source>
        <translation>Body-Mass-Index</translation>
    </message>
    <message>
        <source>Your weight</source>
        <translation>Ihr Gewicht</translation>
    </message>
    <message>
        <source>Your height</source>
        <translation>Ihre Größe</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Männlich</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Weiblich</translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation>Ihr Gewicht:</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>lbs.</source>
        <translation>lbs.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Your height:</source>
        <translation>Ihre Größe:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Your BMI value:</source>
        <translation>Ihr BMI-Wert:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>corvane::CCaloricAnalysisDlg</name>
    <message>
        <source>Caloric Analysis</source>
        <translation>Kalorienanalyse</translation>
    </message>
    <message>
        <source>Grams of protein, carbohydrate and fat</source>
        <translation>Gramm Eiweiß, Kohlenhydrate und Fett</translation>
    </message>
    <message>
        <source>Shares of the energy from protein, carbohydrate and fat</source>
        <translation>Anteile der Energie aus Eiweiß, Kohlenhydraten und Fett</translation>
    </message>
</context>
<context>
    <name>corvane::CCaloricContentDlg</name>
    <message>
        <source>Average Caloric Content of Diet</source>
        <translation>Durchschnittlicher Kaloriengehalt der Ernährung</translation>
    </message>
    <message>
        <source>Fat calories:</source>
        <translation>Fettkalorien:</translation>
    </message>
    <message>
        <source>Carbohydrate calories:</source>
        <translation>Kohlenhydratkalorien:</translation>
    </message>
    <message>
        <source>Protein calories:</source>
        <translation>Eiweißkalorien:</translation>
    </message>
    <message>
        <source>Total calories:</source>
        <translation>Kalorien gesamt:</translation>
    </message>
    <message>
        <source>kJ</source>
        <translation>kJ</translation>
    </message>
</context>
<context>
    <name>corvane::CCaloricExpenditureDlg</name>
    <message>
        <source>Caloric Expenditure</source>
        <translation>Kalorienverbrauch</translation>
    </message>
    <message>
        <source>Activity:</source>
        <translation>Tätigkeit:</translation>
    </message>
    <message>
        <source>Set Favorite Activity</source>
        <translation>Als Lieblingstätigkeit festlegen</translation>
    </message>
    <message>
        <source>Your weight</source>
        <translation>Ihr Gewicht</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Your weight (kg):</source>
        <translation>Ihr Gewicht (kg):</translation>
    </message>
    <message>
        <source>Your weight (lbs.):</source>
        <translation>Ihr Gewicht (lbs.):</translation>
    </message>
    <message>
        <source>Duration (minutes):</source>
        <translation>Dauer (Minuten):</translation>
    </message>
    <message>
        <source>Kilojoules expended:</source>
        <translation>Verbrauchte Kilojoule:</translation>
    </message>
    <message>
        <source>Calories expended:</source>
        <translation>Verbrauchte Kalorien:</translation>
    </message>
    <message>
        <source>[ Information only, not an advice ]</source>
        <translation>[ Nur zur Information, keine Empfehlung ]</translation>
    </message>
    <message>
        <source>Everything else being the same,</source>
        <translation>Wenn alles andere gleich bleibt,</translation>
    </message>
    <message>
        <source>this activity should result in one</source>
        <translation>sollte diese Tätigkeit zu einem Pfund</translation>
    </message>
    <message>
        <source>pound weight loss if repeated</source>
        <translation>Gewichtsverlust führen, wiederholt</translation>
    </message>
    <message>
        <source>this activity should result in one</source>
        <comment>kilogram weight loss</comment>
        <translation>sollte diese Tätigkeit zu einem Kilogramm</translation>
    </message>
    <message>
        <source>kilogram weight loss if repeated</source>
        <translation>Gewichtsverlust führen, wiederholt</translation>
    </message>
    <message>
        <source>x.x times!</source>
        <translation>x,x-mal!</translation>
    </message>
</context>
<context>
    <name>corvane::CCaloricNeedDlg</name>
    <message>
        <source>CALORIC NEED and NUTRIENT REQUIREMENTS</source>
        <translation>KALORIENBEDARF und NÄHRSTOFFBEDARF</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Ihr Alter</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>Activity level</source>
        <translation>Aktivitätsniveau</translation>
    </message>
    <message>
        <source>Your age:</source>
        <translation>Ihr Alter:</translation>
    </message>
    <message>
        <source>Ideal weight (kg):</source>
        <translation>Idealgewicht (kg):</translation>
    </message>
    <message>
        <source>Ideal weight (lbs.):</source>
        <translation>Idealgewicht (lbs.):</translation>
    </message>
    <message>
        <source>Activity level:</source>
        <translation>Aktivitätsniveau:</translation>
    </message>
    <message>
        <source>[ 1 = Sedentary to 10 = Strenuous ]</source>
        <translation>[ 1 = sitzend bis 10 = anstrengend ]</translation>
    </message>
    <message>
        <source>Daily caloric need:</source>
        <translation>Täglicher Kalorienbedarf:</translation>
    </message>
    <message>
        <source>kjoules</source>
        <translation>Kilojoule</translation>
    </message>
    <message>
        <source>kcalories</source>
        <translation>Kilokalorien</translation>
    </message>
    <message>
        <source>Recommended intake</source>
        <translation>Empfohlene Zufuhr</translation>
    </message>
    <message>
        <source>Protein:</source>
        <translation>Eiweiß:</translation>
    </message>
    <message>
        <source>Carbohydrate (minimum):</source>
        <translation>Kohlenhydrate (mindestens):</translation>
    </message>
    <message>
        <source>Total Fat (Maximum):</source>
        <translation>Fett gesamt (höchstens):</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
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
    <name>corvane::CDataFolderDlg</name>
    <message>
        <source>Data Folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>&lt;b&gt;Data Folder&lt;/b&gt;&lt;p&gt;The folder of your personal foods (userfood.txt), the trackers (wt.dat, dt.dat) and your dated days (days/). It is a plain folder: copy it to back up your data.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Datenordner&lt;/b&gt;&lt;p&gt;Der Ordner Ihrer eigenen Lebensmittel (userfood.txt), der Tagebücher (wt.dat, dt.dat) und Ihrer datierten Tage (days/). Es ist ein einfacher Ordner: Kopieren Sie ihn, um Ihre Daten zu sichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Your personal foods, the weight and diet trackers and your dated days are kept in:</source>
        <translation>Ihre eigenen Lebensmittel, das Gewichts- und das Diättagebuch und Ihre datierten Tage liegen in:</translation>
    </message>
    <message>
        <source>This folder is set by %1, which goes before the folder chosen here.</source>
        <translation>Dieser Ordner ist durch %1 festgelegt, das Vorrang vor dem hier gewählten Ordner hat.</translation>
    </message>
    <message>
        <source>To back up your data, copy this folder.</source>
        <translation>Kopieren Sie diesen Ordner, um Ihre Daten zu sichern.</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Open in File Manager</source>
        <translation>In der Datei&amp;verwaltung öffnen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used for your data: %2.</source>
        <translation>Der Ordner %1 kann nicht für Ihre Daten verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Corvane uses %1 from its next start. Files already in the old folder stay there; copy them over if you want to keep using them.</source>
        <translation>Corvane verwendet %1 ab dem nächsten Start. Dateien im alten Ordner bleiben dort; kopieren Sie sie hinüber, wenn Sie sie weiter verwenden möchten.</translation>
    </message>
</context>
<context>
    <name>corvane::CDaysReportDlg</name>
    <message>
        <source>Days Report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Days Report&lt;/b&gt;&lt;p&gt;How you ate over a range of dated days: each day's totals, the average day, the lowest and highest days and the foods that brought the most. Days without a file are shown as missing, not as zero.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Tagesbericht&lt;/b&gt;&lt;p&gt;Wie Sie über einen Zeitraum datierter Tage gegessen haben: die Summen jedes Tages, der Durchschnittstag, die niedrigsten und höchsten Tage und die Lebensmittel, die am meisten brachten. Tage ohne Datei erscheinen als fehlend, nicht als null.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Last &amp;7 days</source>
        <translation>Letzte &amp;7 Tage</translation>
    </message>
    <message>
        <source>Last &amp;30 days</source>
        <translation>Letzte &amp;30 Tage</translation>
    </message>
    <message>
        <source>This &amp;month</source>
        <translation>Dieser &amp;Monat</translation>
    </message>
    <message>
        <source>Energy per day</source>
        <translation>Energie pro Tag</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Fat %</source>
        <translation>Fett %</translation>
    </message>
    <message>
        <source>Protein %</source>
        <translation>Eiweiß %</translation>
    </message>
    <message>
        <source>Carb. %</source>
        <translation>KH %</translation>
    </message>
    <message>
        <source>Energy per day (kcal)</source>
        <translation>Energie pro Tag (kcal)</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Preferred from</source>
        <translation>Bevorzugt von</translation>
    </message>
    <message>
        <source>Preferred to</source>
        <translation>Bevorzugt bis</translation>
    </message>
    <message>
        <source>Energy shares per day</source>
        <translation>Energieanteile pro Tag</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Energy shares per day (%)</source>
        <translation>Energieanteile pro Tag (%)</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>Weight per week</source>
        <translation>Gewicht je Woche</translation>
    </message>
    <message>
        <source>No weight line: the weight tracker has no users.</source>
        <translation>Keine Gewichtslinie: Das Gewichtstagebuch hat keine Benutzer.</translation>
    </message>
    <message>
        <source>No weight line: the weight tracker's file cannot be read.</source>
        <translation>Keine Gewichtslinie: Die Datei des Gewichtstagebuchs kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Users and their weights are added in Tools &gt; Weight Tracker.</source>
        <translation>Benutzer und ihre Gewichte werden unter Extras &gt; Gewichtstagebuch hinzugefügt.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Adds the weights the weight tracker keeps for this user, one point per recorded week. The tracker keeps no dates, so the weeks are counted from the first entry and are not matched to the days of the report.</source>
        <translation>Fügt die Gewichte hinzu, die das Gewichtstagebuch für diesen Benutzer führt, ein Punkt je erfasster Woche. Das Tagebuch speichert keine Daten, daher werden die Wochen ab dem ersten Eintrag gezählt und nicht den Tagen des Berichts zugeordnet.</translation>
    </message>
    <message>
        <source>&amp;Weight line:</source>
        <translation>&amp;Gewichtslinie:</translation>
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
    <message>
        <source>Save Changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>corvane::CDietTrackerDlg</name>
    <message>
        <source>&lt;b&gt;Other Files&lt;/b&gt;&lt;p&gt;Lists diaries from other folders too, so their days can be recorded.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Andere Dateien&lt;/b&gt;&lt;p&gt;Listet auch Tagebücher aus anderen Ordnern auf, sodass ihre Tage erfasst werden können.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Diet Tracker</source>
        <translation>Diättagebuch</translation>
    </message>
    <message>
        <source>Diet history</source>
        <translation>Ernährungsverlauf</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>De&amp;lete Above User</source>
        <translation>Obigen Benutzer &amp;löschen</translation>
    </message>
    <message>
        <source>Name of a new user</source>
        <translation>Name eines neuen Benutzers</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Diet &amp;Recording</source>
        <translation>Ernährungs&amp;aufzeichnung</translation>
    </message>
    <message>
        <source>Diary file</source>
        <translation>Tagebuchdatei</translation>
    </message>
    <message>
        <source>A&amp;dd above file</source>
        <translation>Obige Datei hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Other &amp;Files...</source>
        <translation>Andere Date&amp;ien...</translation>
    </message>
    <message>
        <source>Delete Last &amp;Entry</source>
        <translation>Letzten &amp;Eintrag löschen</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Alles lee&amp;ren</translation>
    </message>
    <message>
        <source>Average Caloric Content of Diet</source>
        <translation>Durchschnittlicher Kaloriengehalt der Ernährung</translation>
    </message>
    <message>
        <source>Chart &amp;type:</source>
        <translation>Diagramm&amp;typ:</translation>
    </message>
    <message>
        <source>&amp;Print Graph</source>
        <translation>Diagramm &amp;drucken</translation>
    </message>
    <message>
        <source>999 days</source>
        <translation>999 Tage</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Please enter a name first.</source>
        <translation>Bitte geben Sie zuerst einen Namen ein.</translation>
    </message>
    <message>
        <source>No more users can be added to this file.</source>
        <translation>Dieser Datei können keine weiteren Benutzer hinzugefügt werden.</translation>
    </message>
    <message>
        <source>No more days can be recorded for this user.</source>
        <translation>Für diesen Benutzer können keine weiteren Tage aufgezeichnet werden.</translation>
    </message>
    <message>
        <source>Energy in kJ</source>
        <translation>Energie in kJ</translation>
    </message>
</context>
<context>
    <name>corvane::CFatWarningDlg</name>
    <message>
        <source>SET FAT WARNING LEVEL</source>
        <translation>FETTWARNSTUFE FESTLEGEN</translation>
    </message>
    <message>
        <source>Fat warning percentage</source>
        <translation>Fettwarnstufe in Prozent</translation>
    </message>
    <message>
        <source>Warn me when percentage of calories</source>
        <translation>Warnen, wenn der Anteil der Kalorien</translation>
    </message>
    <message>
        <source>from fat exceeds</source>
        <translation>aus Fett größer ist als</translation>
    </message>
</context>
<context>
    <name>corvane::CGoToDayDlg</name>
    <message>
        <source>&lt;b&gt;Go to Day&lt;/b&gt;&lt;p&gt;Days in bold have a diary file. Double-click a day or press Enter to open it.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Gehe zu Tag&lt;/b&gt;&lt;p&gt;Fett gedruckte Tage haben eine Tagebuchdatei. Doppelklicken Sie auf einen Tag oder drücken Sie die Eingabetaste, um ihn zu öffnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Days in bold have a diary file.</source>
        <translation>Fett gedruckte Tage haben eine Tagebuchdatei.</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>Andere Dateien</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Go to Day</source>
        <translation>Gehe zu Tag</translation>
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
        <translation>Vor&amp;wärts</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Corvane Help - %1</source>
        <translation>Corvane-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>corvane::CIntakePreferenceDlg</name>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>total fat</source>
        <translation>Fett gesamt</translation>
    </message>
    <message>
        <source>saturated fat</source>
        <translation>gesättigte Fettsäuren</translation>
    </message>
    <message>
        <source>cholesterol</source>
        <translation>Cholesterin</translation>
    </message>
    <message>
        <source>NUTRIENT INTAKE PREFERENCE</source>
        <translation>BEVORZUGTE NÄHRSTOFFZUFUHR</translation>
    </message>
    <message>
        <source>My preferred daily intake of </source>
        <translation>Meine bevorzugte Tageszufuhr an </translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 von</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 bis</translation>
    </message>
    <message>
        <source>Use RDA</source>
        <translation>Empf. nutzen</translation>
    </message>
    <message>
        <source>Use RDA for %1</source>
        <translation>Empfohlene Zufuhr für %1 nutzen</translation>
    </message>
    <message>
        <source>is from</source>
        <translation>ist von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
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
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Right Mouse Button Options</source>
        <translation>Optionen der &amp;rechten Maustaste</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>corvane::CNormalWeightDlg</name>
    <message>
        <source>NORMAL WEIGHT</source>
        <translation>NORMALGEWICHT</translation>
    </message>
    <message>
        <source>6'11"   or   999 cm.</source>
        <translation>6'11"   oder   999 cm.</translation>
    </message>
    <message>
        <source>999 - 999 lbs.    or    999 - 999 kg.</source>
        <translation>999 - 999 lbs.    oder    999 - 999 kg.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Männlich</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Weiblich</translation>
    </message>
    <message>
        <source>over 34</source>
        <translation>über 34</translation>
    </message>
    <message>
        <source>Your Height ( without shoes ):</source>
        <translation>Ihre Größe ( ohne Schuhe ):</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Normal Weight ( without clothes ):</source>
        <translation>Normalgewicht ( ohne Kleidung ):</translation>
    </message>
</context>
<context>
    <name>corvane::CNutrientGraphDlg</name>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>corvane::CPersonalFoodEditDlg</name>
    <message>
        <source>Personal Food</source>
        <translation>Eigenes Lebensmittel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Values per serving, whole numbers from 0 to 32767.</source>
        <translation>Werte je Portion, ganze Zahlen von 0 bis 32767.</translation>
    </message>
</context>
<context>
    <name>corvane::CPersonalFoodTableModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>corvane::CPersonalFoodsDlg</name>
    <message>
        <source>Personal Foods</source>
        <translation>Eigene Lebensmittel</translation>
    </message>
    <message>
        <source>Search the names</source>
        <translation>Die Namen durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Personal foods</source>
        <translation>Eigene Lebensmittel</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since this list was read. Reload it and make your change again, or overwrite it with this list and your change?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit diese Liste gelesen wurde. Neu laden und die Änderung noch einmal vornehmen, oder mit dieser Liste und Ihrer Änderung überschreiben?</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Personal Food</source>
        <translation>Neues eigenes Lebensmittel</translation>
    </message>
    <message>
        <source>Edit Personal Food %1</source>
        <translation>Eigenes Lebensmittel %1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete %1? Its number stays taken by a food named "(deleted)", so the foods after it keep theirs and diaries that used it show it as deleted.</source>
        <translation>%1 löschen? Seine Nummer bleibt durch ein Lebensmittel namens „(deleted)“ belegt, sodass die folgenden Lebensmittel ihre Nummern behalten und Tagebücher, die es verwendet haben, es als gelöscht zeigen.</translation>
    </message>
</context>
<context>
    <name>corvane::CQuantityEdit</name>
    <message>
        <source>Please enter a value from %1 to %2%3.</source>
        <translation>Bitte geben Sie einen Wert von %1 bis %2%3 ein.</translation>
    </message>
    <message>
        <source>"%1" is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is out of range.</source>
        <translation>%1 liegt außerhalb des Bereichs.</translation>
    </message>
</context>
<context>
    <name>corvane::CSaveMealAsFoodDlg</name>
    <message>
        <source>Save Meal as Personal Food</source>
        <translation>Mahlzeit als eigenes Lebensmittel speichern</translation>
    </message>
    <message>
        <source>Portions</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Portions:</source>
        <translation>&amp;Portionen:</translation>
    </message>
    <message>
        <source>One serving:</source>
        <translation>Eine Portion:</translation>
    </message>
    <message>
        <source>Some of the meal's values are larger than a personal food can hold and are saved as 32767. More portions keep them exact.</source>
        <translation>Einige Werte der Mahlzeit sind größer, als ein eigenes Lebensmittel aufnehmen kann, und werden als 32767 gespeichert. Mehr Portionen halten sie genau.</translation>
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
    <name>corvane::CTargetHeartRateDlg</name>
    <message>
        <source>Target Heart Rate</source>
        <translation>Zielherzfrequenz</translation>
    </message>
    <message>
        <source>Your age</source>
        <translation>Ihr Alter</translation>
    </message>
    <message>
        <source>Your pulse</source>
        <translation>Ihr Puls</translation>
    </message>
    <message>
        <source>Exercise heart rate in percent of the maximum</source>
        <translation>Belastungspuls in Prozent des Maximums</translation>
    </message>
    <message>
        <source>Your age:</source>
        <translation>Ihr Alter:</translation>
    </message>
    <message>
        <source>Your Target Heart Rate</source>
        <translation>Ihre Zielherzfrequenz</translation>
    </message>
    <message>
        <source>per minute:</source>
        <translation>pro Minute:</translation>
    </message>
    <message>
        <source>per 10 seconds:</source>
        <translation>pro 10 Sekunden:</translation>
    </message>
    <message>
        <source>Take your pulse for 10 seconds during an exercise break.</source>
        <translation>Messen Sie Ihren Puls 10 Sekunden lang während einer Trainingspause.</translation>
    </message>
    <message>
        <source>Your Exercise Heart Rate (EHR)</source>
        <translation>Ihr Belastungspuls (BP)</translation>
    </message>
    <message>
        <source>Your heart is fit and you achieve maximum benefit from your exercise</source>
        <translation>Ihr Herz ist fit und Sie erzielen den größten Nutzen aus Ihrem Training,</translation>
    </message>
    <message>
        <source>if your EHR is from 65% to 85% of your maximum heart rate:</source>
        <translation>wenn Ihr BP bei 65 % bis 85 % Ihrer maximalen Herzfrequenz liegt:</translation>
    </message>
    <message>
        <source>Please obtain your doctor's approval</source>
        <translation>Bitte holen Sie die Zustimmung Ihres Arztes ein,</translation>
    </message>
    <message>
        <source>before adopting any diet or exercise program.</source>
        <translation>bevor Sie eine Diät oder ein Trainingsprogramm beginnen.</translation>
    </message>
</context>
<context>
    <name>corvane::CUnitsDlg</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Units&lt;/b&gt;&lt;p&gt;The units Corvane shows and takes energy, body weight and height in. Your diaries, trackers and settings keep their values as before, whichever units you choose.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Einheiten&lt;/b&gt;&lt;p&gt;Die Einheiten, in denen Corvane Energie, Körpergewicht und Größe zeigt und annimmt. Ihre Tagebücher und Einstellungen behalten ihre Werte wie bisher, welche Einheiten Sie auch wählen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Kilocalories (kcal)</source>
        <translation>Kilokalorien (kcal)</translation>
    </message>
    <message>
        <source>Kilojoules (kJ)</source>
        <translation>Kilojoule (kJ)</translation>
    </message>
    <message>
        <source>Pounds (lb)</source>
        <translation>Pfund (lb)</translation>
    </message>
    <message>
        <source>Kilograms (kg)</source>
        <translation>Kilogramm (kg)</translation>
    </message>
    <message>
        <source>Feet and inches (ft/in)</source>
        <translation>Fuß und Zoll (ft/in)</translation>
    </message>
    <message>
        <source>Centimetres (cm)</source>
        <translation>Zentimeter (cm)</translation>
    </message>
    <message>
        <source>&amp;Energy:</source>
        <translation>&amp;Energie:</translation>
    </message>
    <message>
        <source>Body &amp;weight:</source>
        <translation>Körper&amp;gewicht:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>Gr&amp;öße:</translation>
    </message>
    <message>
        <source>1 kcal = 4.184 kJ, 1 lb = 0.454 kg, 1 in = 2.54 cm. Files keep their own units.</source>
        <translation>1 kcal = 4,184 kJ, 1 lb = 0,454 kg, 1 in = 2,54 cm. Dateien behalten ihre eigenen Einheiten.</translation>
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
        <source>QV%1 (recovered, not saved)</source>
        <translation>QV%1 (wiederhergestellt, nicht gespeichert)</translation>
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
    <message>
        <source>The data folder %1 cannot be used: %2.

Personal foods, the trackers and dated days are kept there; diaries you open or save by name work as before. Choose another folder with Options &gt; Data Folder.</source>
        <translation>Der Datenordner %1 kann nicht verwendet werden: %2.

Dort liegen die eigenen Lebensmittel, die Tagebücher und die datierten Tage; Tagebücher, die Sie mit Namen öffnen oder speichern, funktionieren wie bisher. Wählen Sie einen anderen Ordner mit Optionen &gt; Datenordner.</translation>
    </message>
    <message>
        <source>Corvane keeps your personal foods and trackers in its data folder,
%1

The folder it was started from,
%2,
holds %3. Copy them into the data folder? The originals stay where they are.</source>
        <translation>Corvane bewahrt Ihre eigenen Lebensmittel und Tagebücher in seinem Datenordner auf,
%1

Der Ordner, aus dem es gestartet wurde,
%2,
enthält %3. Sollen sie in den Datenordner kopiert werden? Die Originale bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Copying into the data folder failed: %1</source>
        <translation>Das Kopieren in den Datenordner ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>(%1 more like these)</source>
        <translation>(%1 weitere dieser Art)</translation>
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
        <translation>&amp;Essen</translation>
    </message>
    <message>
        <source>Amount in grams</source>
        <translation>Menge in Gramm</translation>
    </message>
    <message>
        <source>Amt. O&amp;K</source>
        <translation>Mg. O&amp;K</translation>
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
        <translation>L&amp;okal</translation>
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
    <message>
        <source>Saved as personal food %1.</source>
        <translation>Als eigenes Lebensmittel %1 gespeichert.</translation>
    </message>
    <message>
        <source>Export to .csv, .json or .pdf.</source>
        <translation>Export nach .csv, .json oder .pdf.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv);;JSON (*.json);;PDF of the printed analysis (*.pdf)</source>
        <translation>Kommagetrennte Werte (*.csv);;JSON (*.json);;PDF der gedruckten Analyse (*.pdf)</translation>
    </message>
</context>
<context>
    <name>corvane::CWeightControlPlanDlg</name>
    <message>
        <source>&lt;b&gt;Other Files&lt;/b&gt;&lt;p&gt;Lists diaries from other folders too, so they can be added to the plan.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Andere Dateien&lt;/b&gt;&lt;p&gt;Listet auch Tagebücher aus anderen Ordnern auf, sodass sie dem Plan hinzugefügt werden können.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Weight Control Plan</source>
        <translation>Gewichtskontrollplan</translation>
    </message>
    <message>
        <source>Daily consumption</source>
        <translation>Tägliche Aufnahme</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Add to Plan</source>
        <translation>Zum Plan &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Other &amp;Files...</source>
        <translation>Andere Date&amp;ien...</translation>
    </message>
    <message>
        <source>&amp;Remove from Plan</source>
        <translation>Aus dem Plan &amp;entfernen</translation>
    </message>
    <message>
        <source>Caloric analysis of the selected plan day</source>
        <translation>Kalorienanalyse des gewählten Plantags</translation>
    </message>
    <message>
        <source>Your </source>
        <translation>Ihr </translation>
    </message>
    <message>
        <source>-day plan:</source>
        <translation>-Tage-Plan:</translation>
    </message>
    <message>
        <source>Daily consumption:</source>
        <translation>Tägliche Aufnahme:</translation>
    </message>
    <message>
        <source>LOSE</source>
        <translation>ABNAHME</translation>
    </message>
    <message>
        <source>Your weight</source>
        <translation>Ihr Gewicht</translation>
    </message>
    <message>
        <source>Activity level</source>
        <translation>Aktivitätsniveau</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;Print Plan</source>
        <translation>Plan &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kJ a day.</source>
        <translation>kJ am Tag.</translation>
    </message>
    <message>
        <source>kg per week.</source>
        <translation>kg pro Woche.</translation>
    </message>
    <message>
        <source>kg per month.</source>
        <translation>kg pro Monat.</translation>
    </message>
    <message>
        <source>kg per quarter.</source>
        <translation>kg pro Quartal.</translation>
    </message>
    <message>
        <source>kg in</source>
        <translation>kg wiegen, in</translation>
    </message>
    <message>
        <source>lbs.</source>
        <translation>lbs.</translation>
    </message>
    <message>
        <source>[ 1 = Sedentary   to   10 = Strenuous ]</source>
        <translation>[ 1 = sitzend   bis   10 = anstrengend ]</translation>
    </message>
    <message>
        <source>Calories required to maintain your
current weight:</source>
        <translation>Kalorien, die Sie zum Halten Ihres
aktuellen Gewichts brauchen:</translation>
    </message>
    <message>
        <source>Calories a day.</source>
        <translation>Kalorien am Tag.</translation>
    </message>
    <message>
        <source>Average daily caloric intake:</source>
        <translation>Durchschnittliche tägliche Kalorienaufnahme:</translation>
    </message>
    <message>
        <source>Average fat content of plan:</source>
        <translation>Durchschnittlicher Fettanteil des Plans:</translation>
    </message>
    <message>
        <source>With this plan, on average, you</source>
        <translation>Mit diesem Plan ändert sich Ihr Gewicht im Mittel:</translation>
    </message>
    <message>
        <source>lbs. per week.</source>
        <translation>lbs. pro Woche.</translation>
    </message>
    <message>
        <source>lbs. per month.</source>
        <translation>lbs. pro Monat.</translation>
    </message>
    <message>
        <source>lbs. per quarter.</source>
        <translation>lbs. pro Quartal.</translation>
    </message>
    <message>
        <source>In other words, you should weigh</source>
        <translation>Sie sollten also</translation>
    </message>
    <message>
        <source>lbs. in</source>
        <translation>lbs. wiegen, in</translation>
    </message>
    <message>
        <source>days.</source>
        <translation>Tagen.</translation>
    </message>
</context>
<context>
    <name>corvane::CWeightTrackerDlg</name>
    <message>
        <source>Weight Tracker</source>
        <translation>Gewichtstagebuch</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>De&amp;lete Above User</source>
        <translation>Obigen Benutzer &amp;löschen</translation>
    </message>
    <message>
        <source>Name of a new user</source>
        <translation>Name eines neuen Benutzers</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Weight Recording</source>
        <translation>Gewichtsaufzeichnung</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Delete Last &amp;Entry</source>
        <translation>Letzten &amp;Eintrag löschen</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Alles lee&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Gewicht:</translation>
    </message>
    <message>
        <source>lbs/kg</source>
        <translation>lbs/kg</translation>
    </message>
    <message>
        <source>Chart &amp;type:</source>
        <translation>Diagramm&amp;typ:</translation>
    </message>
    <message>
        <source>&amp;Print Graph</source>
        <translation>Diagramm &amp;drucken</translation>
    </message>
    <message>
        <source>0 entries</source>
        <translation>0 Einträge</translation>
    </message>
    <message>
        <source>00000 entries</source>
        <translation>00000 Einträge</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Click for QuickAdd</source>
        <translation>Klicken zum schnellen Hinzufügen</translation>
    </message>
</context>
<context>
    <name>corvane::FileDialogs</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Datenordner</translation>
    </message>
</context>
<context>
    <name>corvane::core</name>
    <message>
        <source>Aerobic dance, intense</source>
        <translation>Aerobic, intensiv</translation>
    </message>
    <message>
        <source>Aerobic dance, medium</source>
        <translation>Aerobic, mittel</translation>
    </message>
    <message>
        <source>Archery</source>
        <translation>Bogenschießen</translation>
    </message>
    <message>
        <source>Ax chopping, fast</source>
        <translation>Holzhacken mit der Axt, schnell</translation>
    </message>
    <message>
        <source>Badminton</source>
        <translation>Badminton</translation>
    </message>
    <message>
        <source>Baseball pitching</source>
        <translation>Baseball, Werfen</translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation>Basketball</translation>
    </message>
    <message>
        <source>Billiards</source>
        <translation>Billard</translation>
    </message>
    <message>
        <source>Bookbinding</source>
        <translation>Buchbinden</translation>
    </message>
    <message>
        <source>Bowling, continuous</source>
        <translation>Bowling, ununterbrochen</translation>
    </message>
    <message>
        <source>Boxing</source>
        <translation>Boxen</translation>
    </message>
    <message>
        <source>Boxing, sparring</source>
        <translation>Boxen, Sparring</translation>
    </message>
    <message>
        <source>Calisthenics</source>
        <translation>Gymnastikübungen</translation>
    </message>
    <message>
        <source>Canoeing</source>
        <translation>Kanufahren</translation>
    </message>
    <message>
        <source>Card playing</source>
        <translation>Kartenspielen</translation>
    </message>
    <message>
        <source>Carpentry</source>
        <translation>Zimmermannsarbeit</translation>
    </message>
    <message>
        <source>Carrying logs</source>
        <translation>Baumstämme tragen</translation>
    </message>
    <message>
        <source>Cello playing, sitting</source>
        <translation>Cellospielen, sitzend</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Putzen</translation>
    </message>
    <message>
        <source>Climbing hills with 10 lb. load</source>
        <translation>Bergaufgehen mit 10 lb. Last</translation>
    </message>
    <message>
        <source>Climbing hills with 20 lb. load</source>
        <translation>Bergaufgehen mit 20 lb. Last</translation>
    </message>
    <message>
        <source>Climbing hills with 40 lb. load</source>
        <translation>Bergaufgehen mit 40 lb. Last</translation>
    </message>
    <message>
        <source>Climbing hills with no load</source>
        <translation>Bergaufgehen ohne Last</translation>
    </message>
    <message>
        <source>Conducting music</source>
        <translation>Dirigieren</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Kochen</translation>
    </message>
    <message>
        <source>Cricket, batting</source>
        <translation>Cricket, Schlagen</translation>
    </message>
    <message>
        <source>Cricket, bowling</source>
        <translation>Cricket, Werfen</translation>
    </message>
    <message>
        <source>Croquet</source>
        <translation>Krocket</translation>
    </message>
    <message>
        <source>Cycling, 10 mph</source>
        <translation>Radfahren, 10 mph</translation>
    </message>
    <message>
        <source>Cycling, 5 mph</source>
        <translation>Radfahren, 5 mph</translation>
    </message>
    <message>
        <source>Cycling, racing</source>
        <translation>Radrennen</translation>
    </message>
    <message>
        <source>Dancing, ballroom</source>
        <translation>Gesellschaftstanz</translation>
    </message>
    <message>
        <source>Digging</source>
        <translation>Graben</translation>
    </message>
    <message>
        <source>Digging trenches</source>
        <translation>Gräben ausheben</translation>
    </message>
    <message>
        <source>Drawing, standing</source>
        <translation>Zeichnen, stehend</translation>
    </message>
    <message>
        <source>Driving car</source>
        <translation>Autofahren</translation>
    </message>
    <message>
        <source>Driving tractor</source>
        <translation>Traktorfahren</translation>
    </message>
    <message>
        <source>Eating, sitting</source>
        <translation>Essen, sitzend</translation>
    </message>
    <message>
        <source>Felling trees</source>
        <translation>Bäume fällen</translation>
    </message>
    <message>
        <source>Fencing</source>
        <translation>Fechten</translation>
    </message>
    <message>
        <source>Field hockey</source>
        <translation>Feldhockey</translation>
    </message>
    <message>
        <source>Fishing</source>
        <translation>Angeln</translation>
    </message>
    <message>
        <source>Flute playing, sitting</source>
        <translation>Flötespielen, sitzend</translation>
    </message>
    <message>
        <source>Food shopping</source>
        <translation>Lebensmitteleinkauf</translation>
    </message>
    <message>
        <source>Football</source>
        <translation>American Football</translation>
    </message>
    <message>
        <source>Forking straw bales</source>
        <translation>Strohballen gabeln</translation>
    </message>
    <message>
        <source>Gardening</source>
        <translation>Gartenarbeit</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Gymnastics</source>
        <translation>Turnen</translation>
    </message>
    <message>
        <source>Hoeing</source>
        <translation>Hacken</translation>
    </message>
    <message>
        <source>Horn playing, sitting</source>
        <translation>Hornspielen, sitzend</translation>
    </message>
    <message>
        <source>Horseback riding, galloping</source>
        <translation>Reiten, Galopp</translation>
    </message>
    <message>
        <source>Horseback riding, trotting</source>
        <translation>Reiten, Trab</translation>
    </message>
    <message>
        <source>Horseback riding, walking</source>
        <translation>Reiten, Schritt</translation>
    </message>
    <message>
        <source>House painting, exteriors</source>
        <translation>Hausanstrich, außen</translation>
    </message>
    <message>
        <source>Housework</source>
        <translation>Hausarbeit</translation>
    </message>
    <message>
        <source>Judo</source>
        <translation>Judo</translation>
    </message>
    <message>
        <source>Jumping rope,  70 jumps per minute</source>
        <translation>Seilspringen,  70 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Jumping rope,  80 jumps per minute</source>
        <translation>Seilspringen,  80 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Jumping rope, 125 jumps per minute</source>
        <translation>Seilspringen, 125 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Jumping rope, 145 jumps per minute</source>
        <translation>Seilspringen, 145 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Knitting</source>
        <translation>Stricken</translation>
    </message>
    <message>
        <source>Lawn mowing</source>
        <translation>Rasenmähen</translation>
    </message>
    <message>
        <source>Lying still</source>
        <translation>Ruhig liegen</translation>
    </message>
    <message>
        <source>Marching, rapid</source>
        <translation>Marschieren, schnell</translation>
    </message>
    <message>
        <source>Milking cows by hand</source>
        <translation>Kühe melken von Hand</translation>
    </message>
    <message>
        <source>Milking cows by machine</source>
        <translation>Kühe melken mit Maschine</translation>
    </message>
    <message>
        <source>Mopping floors</source>
        <translation>Böden wischen</translation>
    </message>
    <message>
        <source>Organ playing, sitting</source>
        <translation>Orgelspielen, sitzend</translation>
    </message>
    <message>
        <source>Piano playing, sitting</source>
        <translation>Klavierspielen, sitzend</translation>
    </message>
    <message>
        <source>Planting by hand</source>
        <translation>Pflanzen von Hand</translation>
    </message>
    <message>
        <source>Plastering</source>
        <translation>Verputzen</translation>
    </message>
    <message>
        <source>Playing drums, sitting</source>
        <translation>Schlagzeugspielen, sitzend</translation>
    </message>
    <message>
        <source>Racquetball</source>
        <translation>Racquetball</translation>
    </message>
    <message>
        <source>Raking</source>
        <translation>Rechen</translation>
    </message>
    <message>
        <source>Roller skating</source>
        <translation>Rollschuhlaufen</translation>
    </message>
    <message>
        <source>Rowing boat, 2.5 mph</source>
        <translation>Ruderboot, 2,5 mph</translation>
    </message>
    <message>
        <source>Rowing, machine</source>
        <translation>Rudern, Gerät</translation>
    </message>
    <message>
        <source>Rowing, scull racing</source>
        <translation>Rudern, Skullrennen</translation>
    </message>
    <message>
        <source>Running,  6 min mile</source>
        <translation>Laufen,  6 min pro Meile</translation>
    </message>
    <message>
        <source>Running,  7 min mile</source>
        <translation>Laufen,  7 min pro Meile</translation>
    </message>
    <message>
        <source>Running,  8 min mile</source>
        <translation>Laufen,  8 min pro Meile</translation>
    </message>
    <message>
        <source>Running,  9 min mile</source>
        <translation>Laufen,  9 min pro Meile</translation>
    </message>
    <message>
        <source>Running, 12 min mile</source>
        <translation>Laufen, 12 min pro Meile</translation>
    </message>
    <message>
        <source>Sawing, hand</source>
        <translation>Sägen, von Hand</translation>
    </message>
    <message>
        <source>Sawing, power</source>
        <translation>Sägen, elektrisch</translation>
    </message>
    <message>
        <source>Scraping paint</source>
        <translation>Farbe abkratzen</translation>
    </message>
    <message>
        <source>Scrubbing floors</source>
        <translation>Böden schrubben</translation>
    </message>
    <message>
        <source>Sewing by hand</source>
        <translation>Nähen von Hand</translation>
    </message>
    <message>
        <source>Sewing by machine</source>
        <translation>Nähen mit Maschine</translation>
    </message>
    <message>
        <source>Shining shoes</source>
        <translation>Schuhe putzen</translation>
    </message>
    <message>
        <source>Shoveling coal</source>
        <translation>Kohle schaufeln</translation>
    </message>
    <message>
        <source>Shoveling grain</source>
        <translation>Getreide schaufeln</translation>
    </message>
    <message>
        <source>Sitting still</source>
        <translation>Ruhig sitzen</translation>
    </message>
    <message>
        <source>Skiing, cross-country, moderate speed</source>
        <translation>Skilanglauf, mäßiges Tempo</translation>
    </message>
    <message>
        <source>Skiing, cross-country, uphill</source>
        <translation>Skilanglauf, bergauf</translation>
    </message>
    <message>
        <source>Skiing, cross-country, walking</source>
        <translation>Skilanglauf, gehend</translation>
    </message>
    <message>
        <source>Skiing, soft snow</source>
        <translation>Skifahren, Neuschnee</translation>
    </message>
    <message>
        <source>Skin diving, considerable motion</source>
        <translation>Tauchen, viel Bewegung</translation>
    </message>
    <message>
        <source>Snowshoeing, soft snow</source>
        <translation>Schneeschuhwandern, Neuschnee</translation>
    </message>
    <message>
        <source>Square dancing</source>
        <translation>Square Dance</translation>
    </message>
    <message>
        <source>Squash</source>
        <translation>Squash</translation>
    </message>
    <message>
        <source>Stacking firewood</source>
        <translation>Brennholz stapeln</translation>
    </message>
    <message>
        <source>Standing still</source>
        <translation>Ruhig stehen</translation>
    </message>
    <message>
        <source>Swimming, backstroke</source>
        <translation>Schwimmen, Rücken</translation>
    </message>
    <message>
        <source>Swimming, breaststroke, fast</source>
        <translation>Schwimmen, Brust, schnell</translation>
    </message>
    <message>
        <source>Swimming, crawl, fast</source>
        <translation>Schwimmen, Kraul, schnell</translation>
    </message>
    <message>
        <source>Swimming, crawl, slow</source>
        <translation>Schwimmen, Kraul, langsam</translation>
    </message>
    <message>
        <source>Swimming, sidestroke</source>
        <translation>Schwimmen, Seitenschwimmen</translation>
    </message>
    <message>
        <source>Table tennis</source>
        <translation>Tischtennis</translation>
    </message>
    <message>
        <source>Tennis</source>
        <translation>Tennis</translation>
    </message>
    <message>
        <source>Treading water, fast</source>
        <translation>Wassertreten, schnell</translation>
    </message>
    <message>
        <source>Treading water, normal</source>
        <translation>Wassertreten, normal</translation>
    </message>
    <message>
        <source>Trumpet playing, standing</source>
        <translation>Trompetespielen, stehend</translation>
    </message>
    <message>
        <source>Typing, electric</source>
        <translation>Maschineschreiben, elektrisch</translation>
    </message>
    <message>
        <source>Typing, manual</source>
        <translation>Maschineschreiben, mechanisch</translation>
    </message>
    <message>
        <source>Using computer</source>
        <translation>Arbeit am Computer</translation>
    </message>
    <message>
        <source>Violin playing, sitting</source>
        <translation>Geigespielen, sitzend</translation>
    </message>
    <message>
        <source>Volleyball</source>
        <translation>Volleyball</translation>
    </message>
    <message>
        <source>Walking, normal pace, asphalt road</source>
        <translation>Gehen, normales Tempo, Asphaltstraße</translation>
    </message>
    <message>
        <source>Walking, normal pace, fields and hills</source>
        <translation>Gehen, normales Tempo, Felder und Hügel</translation>
    </message>
    <message>
        <source>Walking, normal pace, grass</source>
        <translation>Gehen, normales Tempo, Gras</translation>
    </message>
    <message>
        <source>Wallpapering</source>
        <translation>Tapezieren</translation>
    </message>
    <message>
        <source>Water skiing</source>
        <translation>Wasserski</translation>
    </message>
    <message>
        <source>Weeding</source>
        <translation>Unkraut jäten</translation>
    </message>
    <message>
        <source>Weight training</source>
        <translation>Krafttraining</translation>
    </message>
    <message>
        <source>Welding</source>
        <translation>Schweißen</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fensterputzen</translation>
    </message>
    <message>
        <source>Woodwind playing, sitting</source>
        <translation>Holzblasinstrument spielen, sitzend</translation>
    </message>
    <message>
        <source>Writing, sitting</source>
        <translation>Schreiben, sitzend</translation>
    </message>
    <message>
        <source>Please select your favorite exercise from Caloric Expenditure Dialog.</source>
        <translation>Bitte wählen Sie Ihre Lieblingsübung im Dialog Kalorienverbrauch.</translation>
    </message>
    <message>
        <source>Caloric equivalence: %1 minutes of %2</source>
        <translation>Kaloriengegenwert: %1 Minuten %2</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>FRÜHSTÜCK</translation>
    </message>
    <message>
        <source>SNACK - Morning</source>
        <translation>ZWISCHENMAHLZEIT - Vormittag</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>MITTAGESSEN</translation>
    </message>
    <message>
        <source>SNACK - Afternoon</source>
        <translation>ZWISCHENMAHLZEIT - Nachmittag</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>ABENDESSEN</translation>
    </message>
    <message>
        <source>SNACK - Evening</source>
        <translation>ZWISCHENMAHLZEIT - Abend</translation>
    </message>
    <message>
        <source>No exact match; showing foods with all the words</source>
        <translation>Kein genauer Treffer; gezeigt werden die Lebensmittel mit allen Wörtern</translation>
    </message>
    <message>
        <source>BREAKFAST CEREALS</source>
        <translation>FRÜHSTÜCKSFLOCKEN</translation>
    </message>
    <message>
        <source>BEVERAGES</source>
        <translation>GETRÄNKE</translation>
    </message>
    <message>
        <source>CHEESE</source>
        <translation>KÄSE</translation>
    </message>
    <message>
        <source>MILK</source>
        <translation>MILCH</translation>
    </message>
    <message>
        <source>OTHER DAIRY PRODUCTS</source>
        <translation>ANDERE MILCHPRODUKTE</translation>
    </message>
    <message>
        <source>EGGS</source>
        <translation>EIER</translation>
    </message>
    <message>
        <source>FATS</source>
        <translation>FETTE</translation>
    </message>
    <message>
        <source>OILS</source>
        <translation>ÖLE</translation>
    </message>
    <message>
        <source>SALAD DRESSINGS</source>
        <translation>SALATSOSSEN</translation>
    </message>
    <message>
        <source>FISH AND SHELLFISH</source>
        <translation>FISCH UND MEERESFRÜCHTE</translation>
    </message>
    <message>
        <source>FRUITS</source>
        <translation>OBST</translation>
    </message>
    <message>
        <source>FRUIT JUICES</source>
        <translation>FRUCHTSÄFTE</translation>
    </message>
    <message>
        <source>BREADS</source>
        <translation>BROT</translation>
    </message>
    <message>
        <source>CAKES</source>
        <translation>KUCHEN</translation>
    </message>
    <message>
        <source>PIES</source>
        <translation>PASTETEN UND TORTEN</translation>
    </message>
    <message>
        <source>OTHER GRAIN PRODUCTS</source>
        <translation>ANDERE GETREIDEPRODUKTE</translation>
    </message>
    <message>
        <source>LEGUMES, NUTS AND SEEDS</source>
        <translation>HÜLSENFRÜCHTE, NÜSSE UND SAMEN</translation>
    </message>
    <message>
        <source>BEEF</source>
        <translation>RIND</translation>
    </message>
    <message>
        <source>LAMB</source>
        <translation>LAMM</translation>
    </message>
    <message>
        <source>PORK</source>
        <translation>SCHWEIN</translation>
    </message>
    <message>
        <source>VEAL</source>
        <translation>KALB</translation>
    </message>
    <message>
        <source>SAUSAGES</source>
        <translation>WURST</translation>
    </message>
    <message>
        <source>MIXED DISHES</source>
        <translation>GERICHTE</translation>
    </message>
    <message>
        <source>FAST FOODS</source>
        <translation>SCHNELLGERICHTE</translation>
    </message>
    <message>
        <source>POULTRY AND POULTRY PRODUCTS</source>
        <translation>GEFLÜGEL UND GEFLÜGELPRODUKTE</translation>
    </message>
    <message>
        <source>SOUPS</source>
        <translation>SUPPEN</translation>
    </message>
    <message>
        <source>SAUCES AND GRAVIES</source>
        <translation>SOSSEN</translation>
    </message>
    <message>
        <source>SUGARS AND SWEETS</source>
        <translation>ZUCKER UND SÜSSWAREN</translation>
    </message>
    <message>
        <source>VEGETABLES</source>
        <translation>GEMÜSE</translation>
    </message>
    <message>
        <source>MISCELLANEOUS ITEMS</source>
        <translation>SONSTIGES</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>Total Fat</source>
        <translation>Fett gesamt</translation>
    </message>
    <message>
        <source>Sat. Fat</source>
        <translation>Ges. Fetts.</translation>
    </message>
    <message>
        <source>Cholesterol</source>
        <translation>Cholesterin</translation>
    </message>
    <message>
        <source>Wt.</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <source>Ener.</source>
        <translation>Ener.</translation>
    </message>
    <message>
        <source>Prot.</source>
        <translation>Eiw.</translation>
    </message>
    <message>
        <source>Carb.</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>S.Fat</source>
        <translation>G.Fett</translation>
    </message>
    <message>
        <source>Chol.</source>
        <translation>Chol.</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>kcalorie</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>Milligramm</translation>
    </message>
    <message>
        <source>The nutritional analysis could not be printed.</source>
        <translation>Die Nährwertanalyse konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>kjoule</source>
        <translation>kJ</translation>
    </message>
    <message>
        <source> units</source>
        <translation> Portionen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Angabe</translation>
    </message>
    <message>
        <source>Food Item</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Meal Total</source>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Day Total</source>
        <translation>Tag gesamt</translation>
    </message>
    <message>
        <source>% RDA</source>
        <translation>% Empf.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>1 unit </source>
        <translation>1 Portion </translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 Portionen</translation>
    </message>
    <message>
        <source>I Eat</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Quick Input</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut Meal</source>
        <translation>Mahlzeit ausschneiden</translation>
    </message>
    <message>
        <source>Clear Meal</source>
        <translation>Mahlzeit leeren</translation>
    </message>
    <message>
        <source>Paste Meal</source>
        <translation>Mahlzeit einfügen</translation>
    </message>
    <message>
        <source>Meal is empty!</source>
        <translation>Die Mahlzeit ist leer!</translation>
    </message>
    <message>
        <source>Clipboard is empty! Nothing to paste.</source>
        <translation>Die Zwischenablage ist leer! Nichts zum Einfügen.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Sort ASCENDING:</source>
        <translation>AUFSTEIGEND sortieren:</translation>
    </message>
    <message>
        <source>Sort DESCENDING:</source>
        <translation>ABSTEIGEND sortieren:</translation>
    </message>
    <message>
        <source>(per 100g of food)</source>
        <translation>(je 100 g Lebensmittel)</translation>
    </message>
    <message>
        <source>No entry found!</source>
        <translation>Kein Eintrag gefunden!</translation>
    </message>
    <message>
        <source>Not enough memory to sort %1 items.</source>
        <translation>Nicht genug Speicher, um %1 Einträge zu sortieren.</translation>
    </message>
    <message>
        <source>There is no personal food number %1.</source>
        <translation>Es gibt kein eigenes Lebensmittel mit der Nummer %1.</translation>
    </message>
    <message>
        <source>Personal food %1 has another name or no longer exists since the last start: the personal food file was changed outside the program. Diaries saved before may show other foods at this number.</source>
        <translation>Das eigene Lebensmittel %1 hat seit dem letzten Start einen anderen Namen oder existiert nicht mehr: Die Datei der eigenen Lebensmittel wurde außerhalb des Programms geändert. Zuvor gespeicherte Tagebücher können unter dieser Nummer andere Lebensmittel zeigen.</translation>
    </message>
    <message>
        <source>Personal foods %1 and %2 have another name or no longer exist since the last start: the personal food file was changed outside the program. Diaries saved before may show other foods at these numbers.</source>
        <translation>Die eigenen Lebensmittel %1 und %2 haben seit dem letzten Start einen anderen Namen oder existieren nicht mehr: Die Datei der eigenen Lebensmittel wurde außerhalb des Programms geändert. Zuvor gespeicherte Tagebücher können unter diesen Nummern andere Lebensmittel zeigen.</translation>
    </message>
    <message>
        <source>Personal foods %1 and %2 more have another name or no longer exist since the last start: the personal food file was changed outside the program. Diaries saved before may show other foods at these numbers.</source>
        <translation>Die eigenen Lebensmittel %1 und %2 weitere haben seit dem letzten Start einen anderen Namen oder existieren nicht mehr: Die Datei der eigenen Lebensmittel wurde außerhalb des Programms geändert. Zuvor gespeicherte Tagebücher können unter diesen Nummern andere Lebensmittel zeigen.</translation>
    </message>
    <message>
        <source>%1's weight trend over %2 weeks</source>
        <translation>Gewichtsverlauf von %1 über %2 Wochen</translation>
    </message>
    <message>
        <source>%1's diet record over %2 days</source>
        <translation>Ernährungsverlauf von %1 über %2 Tage</translation>
    </message>
    <message>
        <source>You don't have a personal food database!</source>
        <translation>Sie haben keine eigene Lebensmitteldatenbank!</translation>
    </message>
    <message>
        <source>Not enough memory to display all items!</source>
        <translation>Nicht genug Speicher, um alle Einträge anzuzeigen!</translation>
    </message>
    <message>
        <source>Enter text to be searched</source>
        <translation>Suchtext eingeben</translation>
    </message>
    <message>
        <source>Find food highest in:</source>
        <translation>Lebensmittel mit dem höchsten Gehalt an:</translation>
    </message>
    <message>
        <source>Find food lowest in:</source>
        <translation>Lebensmittel mit dem geringsten Gehalt an:</translation>
    </message>
    <message>
        <source>There is no food in this file!</source>
        <translation>In dieser Datei ist kein Lebensmittel!</translation>
    </message>
    <message>
        <source>Comparison BMI Values</source>
        <translation>Vergleich der BMI-Werte</translation>
    </message>
    <message>
        <source>%1   or   %2 cm.</source>
        <translation>%1   oder   %2 cm.</translation>
    </message>
    <message>
        <source>%1 - %2 lbs.    or    %3 - %4 kg.</source>
        <translation>%1 - %2 lbs.    oder    %3 - %4 kg.</translation>
    </message>
    <message>
        <source>? times.</source>
        <translation>?-mal.</translation>
    </message>
    <message>
        <source>%1 times.</source>
        <translation>%1-mal.</translation>
    </message>
    <message>
        <source>%1 calories</source>
        <translation>%1 Kalorien</translation>
    </message>
    <message>
        <source>Nutrients from %1</source>
        <translation>Nährstoffe aus %1</translation>
    </message>
    <message>
        <source>current day</source>
        <translation>aktuellem Tag</translation>
    </message>
    <message>
        <source>food item</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>ZUNAHME</translation>
    </message>
    <message>
        <source>LOSE</source>
        <translation>ABNAHME</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Caloric percentage</source>
        <translation>Kalorienanteil</translation>
    </message>
    <message>
        <source>Calories from nutrient</source>
        <translation>Kalorien aus Nährstoff</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Diese Datei wurde nicht gefunden.
Bitte prüfen Sie, ob Pfad und Dateiname richtig angegeben sind.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation>%1 kann nicht gelesen werden, die Datei ist von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation>%1 kann nicht geschrieben werden, die Datei ist schreibgeschützt oder von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>Das Ziellaufwerk ist voll.</translation>
    </message>
    <message>
        <source>An unexpected error occured while reading %1.</source>
        <translation>Beim Lesen von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An unexpected error occured while writing %1.</source>
        <translation>Beim Schreiben von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Recommended Weight</source>
        <translation>Empfohlenes Gewicht</translation>
    </message>
    <message>
        <source>%1 Percentage from Each Meal</source>
        <translation>%1: Anteil jeder Mahlzeit</translation>
    </message>
    <message>
        <source>Please type a name for the food.</source>
        <translation>Bitte geben Sie einen Namen für das Lebensmittel ein.</translation>
    </message>
    <message>
        <source>A name cannot hold a double quote ("): the file ends the name there.</source>
        <translation>Ein Name kann kein doppeltes Anführungszeichen (") enthalten: Die Datei beendet den Namen dort.</translation>
    </message>
    <message>
        <source>A name must be one line of text.</source>
        <translation>Ein Name muss eine einzige Textzeile sein.</translation>
    </message>
    <message>
        <source>A serving weight of 0 is read as 100 g, so the food is saved with a serving of 100 g.</source>
        <translation>Ein Portionsgewicht von 0 wird als 100 g gelesen, daher wird das Lebensmittel mit einer Portion von 100 g gespeichert.</translation>
    </message>
    <message>
        <source>The personal food file is full: 31807 foods are the most that can have numbers.</source>
        <translation>Die Datei der eigenen Lebensmittel ist voll: Höchstens 31807 Lebensmittel können Nummern haben.</translation>
    </message>
    <message>
        <source>The food does not fit one line of the personal food file.</source>
        <translation>Das Lebensmittel passt nicht in eine Zeile der Datei der eigenen Lebensmittel.</translation>
    </message>
    <message>
        <source>The food could not be added without moving other foods.</source>
        <translation>Das Lebensmittel konnte nicht hinzugefügt werden, ohne andere Lebensmittel zu verschieben.</translation>
    </message>
    <message>
        <source>The food could not be changed without moving other foods.</source>
        <translation>Das Lebensmittel konnte nicht geändert werden, ohne andere Lebensmittel zu verschieben.</translation>
    </message>
    <message>
        <source>Weight Control Plan</source>
        <translation>Gewichtskontrollplan</translation>
    </message>
    <message>
        <source>Current Weight</source>
        <translation>Aktuelles Gewicht</translation>
    </message>
    <message>
        <source>Activity Level</source>
        <translation>Aktivitätsniveau</translation>
    </message>
    <message>
        <source>Please select an item in your plan first.</source>
        <translation>Bitte wählen Sie zuerst einen Eintrag in Ihrem Plan.</translation>
    </message>
    <message>
        <source>Please enter a weight from 0 to 65535.</source>
        <translation>Bitte geben Sie ein Gewicht von 0 bis 65535 ein.</translation>
    </message>
    <message>
        <source>Please enter a name first.</source>
        <translation>Bitte geben Sie zuerst einen Namen ein.</translation>
    </message>
    <message>
        <source>Please enter a shorter name.</source>
        <translation>Bitte geben Sie einen kürzeren Namen ein.</translation>
    </message>
    <message>
        <source>No more users can be added.</source>
        <translation>Es können keine weiteren Benutzer hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Please add a user.</source>
        <translation>Bitte fügen Sie einen Benutzer hinzu.</translation>
    </message>
    <message>
        <source>Cannot get printer device defaults.</source>
        <translation>Die Voreinstellungen des Druckers können nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Cannot get printer device context.</source>
        <translation>Der Druckerkontext kann nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Serving weight</source>
        <translation>Portionsgewicht</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 0 to 32767.</source>
        <translation>%1 muss eine ganze Zahl von 0 bis 32767 sein.</translation>
    </message>
    <message>
        <source>The name is %1 characters too long: a food's line holds 117 characters with its values.</source>
        <translation>Der Name ist %1 Zeichen zu lang: Eine Zeile eines Lebensmittels fasst 117 Zeichen mit seinen Werten.</translation>
    </message>
    <message>
        <source>No more weights can be recorded for %1.</source>
        <translation>Für %1 können keine weiteren Gewichte aufgezeichnet werden.</translation>
    </message>
    <message>
        <source>Please enter %1's initial weight in edit box.</source>
        <translation>Bitte geben Sie das Anfangsgewicht von %1 in das Eingabefeld ein.</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Obese</source>
        <translation>Adipös</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Carbo.</source>
        <translation>Kohlenh.</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Eiw</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>No folder is known: neither a data folder nor a home folder is set.</source>
        <translation>Kein Ordner bekannt: Weder ein Datenordner noch ein persönlicher Ordner ist festgelegt.</translation>
    </message>
    <message>
        <source>Food values from "Nutritive Value of Foods" (USDA Home and Garden Bulletin No. 72), a work of the United States government in the public domain.</source>
        <translation>Nährwerte aus „Nutritive Value of Foods“ (USDA Home and Garden Bulletin No. 72), einem gemeinfreien Werk der Regierung der Vereinigten Staaten.</translation>
    </message>
    <message>
        <source>The weight control plan could not be printed.</source>
        <translation>Der Gewichtskontrollplan konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The personal food file %1 cannot be read (%2). Personal foods are not available.</source>
        <translation>Die Datei der eigenen Lebensmittel %1 kann nicht gelesen werden (%2). Eigene Lebensmittel sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 KB Free</source>
        <translation>%1 KB frei</translation>
    </message>
    <message>
        <source>Diet Tracker</source>
        <translation>Diättagebuch</translation>
    </message>
    <message>
        <source>Weight Tracker</source>
        <translation>Gewichtstagebuch</translation>
    </message>
    <message>
        <source>%1
The file is kept as it is; saving asks before replacing it.</source>
        <translation>%1
Die Datei bleibt, wie sie ist; beim Speichern wird gefragt, bevor sie ersetzt wird.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2
The file is kept as it is; saving asks before replacing it.</source>
        <translation>%1 konnte nicht gelesen werden: %2
Die Datei bleibt, wie sie ist; beim Speichern wird gefragt, bevor sie ersetzt wird.</translation>
    </message>
    <message>
        <source>%1 could not be read when the %2 opened, so its users are not shown here.
Replace it with the users shown here?</source>
        <translation>%1 konnte beim Öffnen von %2 nicht gelesen werden, daher werden ihre Benutzer hier nicht gezeigt.
Durch die hier gezeigten Benutzer ersetzen?</translation>
    </message>
    <message>
        <source>%1 could be read only in part: %2
The file is kept as it is; saving asks before replacing it.</source>
        <translation>%1 konnte nur teilweise gelesen werden: %2
Die Datei bleibt, wie sie ist; beim Speichern wird gefragt, bevor sie ersetzt wird.</translation>
    </message>
    <message>
        <source>%1 could be read only in part when the %2 opened: %3
Replace it with the users shown here?</source>
        <translation>%1 konnte beim Öffnen von %2 nur teilweise gelesen werden: %3
Durch die hier gezeigten Benutzer ersetzen?</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
</TS>