<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <location filename="../src/mainwindow/about_form.cpp" line="+56"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact book and telephone dialer.
Made by Orvane Software, %1</source>
        <translation>Adressbuch und Wählhilfe.
Von Orvane Software, %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>New versions and upgrades:</source>
        <translation>Neue Versionen und Updates:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrades Link</source>
        <translation>Link zu Updates</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <location filename="../src/ui/accessible.cpp" line="+28"/>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Column %1, row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, no number</source>
        <translation>, keine Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, number %1</source>
        <translation>, Nummer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, no email</source>
        <translation>, keine E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, email %1</source>
        <translation>, E-Mail %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>%1 scroll bar</source>
        <translation>Bildlaufleiste %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>white</source>
        <extracomment>A colour of the highlight palette, as a screen reader speaks it.</extracomment>
        <translation>weiß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>light red</source>
        <translation>hellrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light orange</source>
        <translation>hellorange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>light green</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>salmon red</source>
        <translation>lachsrot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light yellow</source>
        <translation>hellgelb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bright green</source>
        <translation>leuchtend grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light cyan</source>
        <translation>helltürkis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour: %1</source>
        <translation>Farbe: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, chosen</source>
        <translation>, gewählt</translation>
    </message>
</context>
<context>
    <name>ActivationKey</name>
    <message>
        <location filename="../src/activation/activation_key.cpp" line="+31"/>
        <source>The activation key %1 is in use by another program, so it cannot bring up the Dialer. Close that program, or choose another key in Options.</source>
        <translation>Die Aufruftaste %1 wird von einem anderen Programm belegt und kann die Wählhilfe daher nicht aufrufen. Schließen Sie dieses Programm oder wählen Sie unter Optionen eine andere Taste.</translation>
    </message>
</context>
<context>
    <name>AlertSound</name>
    <message>
        <location filename="../src/platform/desktop/alert_sound.cpp" line="+78"/>
        <source>the alert sound cannot be played (%1); the display&apos;s bell rings instead</source>
        <translation>der Warnton kann nicht abgespielt werden (%1); stattdessen klingelt die Glocke der Anzeige</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/desktop/autostart.cpp" line="+30"/>
        <location line="+7"/>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>cannot find the home folder</source>
        <translation>der persönliche Ordner ist nicht zu finden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot name %1 in a desktop entry</source>
        <translation>%1 lässt sich in einem Desktop-Eintrag nicht angeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>CallLabels</name>
    <message>
        <location filename="../src/calls/call_labels.cpp" line="+17"/>
        <source>Contact&apos;s number busy</source>
        <translation>Nummer des Kontakts besetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact refused the call</source>
        <translation>Kontakt hat abgewiesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact&apos;s number does not exist</source>
        <translation>Nummer des Kontakts gibt es nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact did not answer</source>
        <translation>Kontakt hat nicht abgenommen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact&apos;s number failed</source>
        <translation>Nummer des Kontakts fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your phone busy</source>
        <translation>Ihr Telefon besetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your phone refused the call</source>
        <translation>Ihr Telefon hat abgewiesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your phone failed</source>
        <translation>Ihr Telefon fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your phone did not answer</source>
        <translation>Ihr Telefon hat nicht abgenommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password refused</source>
        <translation>Kennwort abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phone system did not answer</source>
        <translation>Telefonanlage antwortete nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port speaks no TLS</source>
        <translation>Port spricht kein TLS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Today %1</source>
        <translation>Heute %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yesterday %1</source>
        <translation>Gestern %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(--dial)</source>
        <translation>(--dial)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(link)</source>
        <translation>(Link)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(link or --dial)</source>
        <translation>(Link oder --dial)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 s</source>
        <extracomment>A call&apos;s duration in seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>CallListModel</name>
    <message>
        <location filename="../src/calls/call_list_model.cpp" line="+72"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>CallRecord</name>
    <message>
        <location filename="../src/calls/call_record.cpp" line="+29"/>
        <source>Dialled</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t find a modem!</source>
        <translation>Kein Modem gefunden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The modem is engaged!</source>
        <translation>Das Modem ist belegt!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem lost</source>
        <translation>Modem verloren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dialled by the phone system</source>
        <translation>Von der Telefonanlage gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone system failed</source>
        <translation>Fehler der Telefonanlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dialing</source>
        <translation>Wird gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended when the program stopped</source>
        <translation>Beim Beenden des Programms abgebrochen</translation>
    </message>
</context>
<context>
    <name>CallRecorder</name>
    <message>
        <location filename="../src/calls/call_recorder.cpp" line="+53"/>
        <source>

Dialing goes on as before; this is said once.</source>
        <translation>

Gewählt wird weiter wie bisher; dieser Hinweis kommt nur einmal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The call log %1 cannot be opened, so calls are not remembered.</source>
        <translation>Die Anrufliste %1 lässt sich nicht öffnen, daher werden Anrufe nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The call log %1 is kept busy by another copy of the program; calls are remembered here and written later.</source>
        <translation>Die Anrufliste %1 wird von einer anderen Instanz des Programms belegt; Anrufe werden hier vorgemerkt und später geschrieben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The call log was damaged. It was kept as %1 and a new log was started.</source>
        <translation>Die Anrufliste war beschädigt. Sie wurde als %1 aufbewahrt und eine neue Liste begonnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The disk holding the call log %1 is full; calls are remembered here and written when there is room.</source>
        <translation>Der Datenträger mit der Anrufliste %1 ist voll; Anrufe werden hier vorgemerkt und geschrieben, sobald wieder Platz ist.</translation>
    </message>
</context>
<context>
    <name>CallsForm</name>
    <message>
        <location filename="../src/calls/calls_form.cpp" line="+61"/>
        <source>%1 - Calls</source>
        <translation>%1 - Anrufe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>part of a name or number</source>
        <translation>Teil eines Namens oder einer Nummer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Redial</source>
        <translation>Erneut wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear log…</source>
        <translation>Liste leeren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Remove every call from the log?</source>
        <translation>Alle Anrufe aus der Liste entfernen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The calls were not exported to %1: %2</source>
        <translation>Die Anrufe wurden nicht nach %1 exportiert: %2</translation>
    </message>
</context>
<context>
    <name>CallsHelp</name>
    <message>
        <location filename="../src/calls/calls_help.cpp" line="+11"/>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows help for the item the mouse is over.</source>
        <translation>Zeigt Hilfe zum Element unter dem Mauszeiger.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every number dialled, newest first.</source>
        <translation>Alle gewählten Nummern, die neueste zuerst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double click a call or press Enter to dial it again.</source>
        <translation>Doppelklick auf einen Anruf oder Eingabetaste wählt ihn erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right click for more: copy the number, show the contact, delete the call.</source>
        <translation>Rechtsklick für mehr: Nummer kopieren, Kontakt anzeigen, Anruf löschen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a name or number to show only the calls that match.</source>
        <translation>Teil eines Namens oder einer Nummer eingeben, um nur passende Anrufe zu zeigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redial</source>
        <translation>Erneut wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift the handset and click here to dial the chosen call&apos;s number again.</source>
        <translation>Hörer abnehmen und hier klicken, um die Nummer des gewählten Anrufs erneut zu wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the calls shown to a CSV file that a spreadsheet can open.</source>
        <translation>Die angezeigten Anrufe als CSV-Datei speichern, die eine Tabellenkalkulation öffnen kann.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Log</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove every call from the log. You are asked first.</source>
        <translation>Alle Anrufe aus der Liste entfernen. Sie werden vorher gefragt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window.</source>
        <translation>Dieses Fenster schließen.</translation>
    </message>
</context>
<context>
    <name>CallsModule</name>
    <message>
        <location filename="../src/calls/calls_module.cpp" line="+17"/>
        <source>the call log support cannot be loaded: %1</source>
        <translation>die Unterstützung der Anrufliste kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>CaptionClock</name>
    <message>
        <location filename="../src/ui/caption_clock.cpp" line="+16"/>
        <source>%1st</source>
        <comment>the first day of the month only</comment>
        <extracomment>The first day of the month in the main window&apos;s caption, as in &quot;Friday 1st Mar 04&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1st</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 21st Mar 04&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1nd</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 2nd Mar 04&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1rd</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 3rd Mar 04&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1th</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 5th Mar 04&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>CarddavClient</name>
    <message>
        <location filename="../src/sync/carddav_client.cpp" line="+48"/>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat Benutzername oder Passwort abgelehnt.</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+3"/>
        <source>The server failed to send the cards (HTTP %1).</source>
        <translation>Der Server konnte die Karten nicht senden (HTTP %1).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The server failed to store a card (HTTP %1).</source>
        <translation>Der Server konnte eine Karte nicht speichern (HTTP %1).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server failed to delete a card (HTTP %1).</source>
        <translation>Der Server konnte eine Karte nicht löschen (HTTP %1).</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+8"/>
        <source>This address is not an address book.</source>
        <translation>Diese Adresse ist kein Adressbuch.</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>The pass was stopped.</source>
        <translation>Der Durchgang wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>ChildSyncPass</name>
    <message>
        <location filename="../src/sync/child_sync_pass.cpp" line="+43"/>
        <source>The pass ended before it was finished.</source>
        <translation>Der Durchgang endete, bevor er abgeschlossen war.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No pass could be started: %1</source>
        <translation>Es konnte kein Durchgang gestartet werden: %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The pass was stopped.</source>
        <translation>Der Durchgang wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>ColumnLoader</name>
    <message>
        <location filename="../src/store/column_loader.cpp" line="+21"/>
        <source>Untitled Group</source>
        <translation>Unbenannte Gruppe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/startup/command_line.cpp" line="+55"/>
        <source>%1 takes a file name</source>
        <translation>%1 erwartet einen Dateinamen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--group takes a group number from 1 to 100</source>
        <translation>--group erwartet eine Gruppennummer von 1 bis 100</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--import takes one --group</source>
        <translation>--import erlaubt nur ein --group</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <location line="+65"/>
        <location line="+85"/>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>--sync-setup takes the address book&apos;s address</source>
        <translation>--sync-setup erwartet die Adresse des Adressbuchs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--user takes a user name</source>
        <translation>--user erwartet einen Benutzernamen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--sync-setup needs --user</source>
        <translation>--sync-setup braucht --user</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>--directory-setup takes the server (ldap://HOST)</source>
        <translation>--directory-setup erwartet den Server (ldap://HOST)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 takes a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--directory-setup needs --base</source>
        <translation>--directory-setup braucht --base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--attributes takes inetorgperson or windows</source>
        <translation>--attributes erwartet inetorgperson oder windows</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--autostart takes on or off</source>
        <translation>--autostart erwartet on oder off</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--dial takes a phone number</source>
        <translation>--dial erwartet eine Telefonnummer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--restore-snapshot takes a day (yyyy-mm-dd)</source>
        <translation>--restore-snapshot erwartet einen Tag (jjjj-mm-tt)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source> (see telvarin --help)</source>
        <translation> (siehe telvarin --help)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Usage: telvarin [OPTION | tel:NUMBER | callto:NUMBER]
A resident contact book and telephone dialer. Without an option it starts,
or brings the copy that already runs to the front.

  --help               show this text and end
  --version            show the version and end
  --show               bring the window up (starting the program when none
                       runs)
  --toggle             bring the window up, or put it away when it is in
                       front: the command for a desktop&apos;s keyboard shortcut
  --autostart on|off   start with the desktop session, or no longer
  --dial NUMBER        let the running copy dial NUMBER (starting it hidden
                       when none runs); a leading + dials the international
                       access prefix
  tel:NUMBER           the same for a phone link of a browser or mail program
  --export FILE [--group N ...] [--vcard-3]
                       write the contacts of the data set in use (or of the
                       groups N, numbered 1-100 as the group picker shows
                       them) to FILE as vCard 4.0, or 3.0 for older programs
  --import FILE [--group N]
                       bring the contacts of a vCard or CSV file into the
                       empty slots of group N (and the groups after it);
                       a running copy shows them at once
  --restore-snapshot DAY
                       put back the contacts of the data set in use as they
                       were on DAY (yyyy-mm-dd), from its Snapshots folder;
                       the files of now are kept as one more snapshot, and
                       a running copy shows the restored contacts at once
  --sync-now [--allow-mass-delete] [--report]
                       run one pass of the address-book sync and end; a pass
                       removes more than half of the contacts only when
                       --allow-mass-delete is given; --report writes what
                       the pass did as one line of JSON (the running copy
                       runs its passes so)
  --sync-setup URL --user NAME [--common]
                       let the private data set (or the common one) follow
                       the CardDAV address book at URL; the password is read
                       from standard input and kept in the desktop&apos;s secret
                       store
  --phone-setup ACCOUNT --phone PHONE [--user NAME] [--proxy URI]
                [--transport udp|tcp|tls]
                       dial through the office phone system from now on:
                       the program calls your phone PHONE (201, sip:201@pbx...)
                       on the account ACCOUNT (sip:200@pbx...) and hands it
                       the number; the password is read from standard input
                       and kept in the desktop&apos;s secret store
  --phone-test         ask the phone system whether it takes the account and
                       knows your phone, say what is wrong, and end
  --phone-off          dial through the modem again
  --directory-setup SERVER --base BASE [--bind NAME] [--starttls]
                [--attributes inetorgperson|windows] [--trust FINGERPRINT]
                       let the search find colleagues in the office
                       directory at SERVER (ldap://HOST or ldaps://HOST);
                       with --bind the password is read from standard input
                       and kept in the desktop&apos;s secret store
  --directory-test     ask the directory whether the settings work, say what
                       is wrong, and end
  --directory-off      search only your own contacts again
</source>
        <extracomment>telvarin --help. Keep the options, the words in capitals after them (or translate those alike everywhere), and the columns.</extracomment>
        <translation>Aufruf: telvarin [OPTION | tel:NUMMER | callto:NUMMER]
Ein residentes Adressbuch mit Wählhilfe. Ohne Option startet es oder holt
die bereits laufende Instanz nach vorn.

  --help               diesen Text zeigen und beenden
  --version            die Version zeigen und beenden
  --show               das Fenster zeigen (und das Programm starten, wenn
                       keines läuft)
  --toggle             das Fenster zeigen, oder wegräumen, wenn es vorn ist:
                       der Befehl für ein Tastenkürzel der Arbeitsumgebung
  --autostart on|off   mit der Sitzung starten, oder nicht mehr
  --dial NUMMER        die laufende Instanz NUMMER wählen lassen (startet sie
                       verborgen, wenn keine läuft); ein führendes + wählt
                       die Auslandsvorwahl
  tel:NUMMER           dasselbe für einen Telefonlink eines Browsers oder
                       E-Mail-Programms
  --export DATEI [--group N ...] [--vcard-3]
                       die Kontakte des verwendeten Datenbestands (oder der
                       Gruppen N, nummeriert 1-100 wie in der Gruppenauswahl)
                       als vCard 4.0 in DATEI schreiben, oder als 3.0 für
                       ältere Programme
  --import DATEI [--group N]
                       die Kontakte einer vCard- oder CSV-Datei in die freien
                       Plätze der Gruppe N (und der folgenden Gruppen) holen;
                       eine laufende Instanz zeigt sie sofort
  --restore-snapshot TAG
                       die Kontakte des verwendeten Datenbestands so
                       zurückholen, wie sie am TAG (jjjj-mm-tt) waren, aus
                       seinem Ordner Snapshots; der jetzige Stand wird als
                       weiterer Schnappschuss aufbewahrt, und eine laufende
                       Instanz zeigt die zurückgeholten Kontakte sofort
  --sync-now [--allow-mass-delete] [--report]
                       einen Abgleich mit dem Adressbuch ausführen und
                       beenden; mehr als die Hälfte der Kontakte entfernt ein
                       Abgleich nur mit --allow-mass-delete; --report schreibt,
                       was der Abgleich getan hat, als eine Zeile JSON (so
                       führt die laufende Instanz ihre Abgleiche aus)
  --sync-setup URL --user NAME [--common]
                       den privaten (oder den gemeinsamen) Datenbestand mit
                       dem CardDAV-Adressbuch unter URL abgleichen; das
                       Passwort wird von der Standardeingabe gelesen und im
                       Passwortspeicher der Arbeitsumgebung aufbewahrt
  --phone-setup KONTO --phone TELEFON [--user NAME] [--proxy URI]
                [--transport udp|tcp|tls]
                       ab jetzt über die Telefonanlage des Büros wählen: Das
                       Programm ruft über das Konto KONTO (sip:200@pbx...)
                       Ihr Telefon TELEFON (201, sip:201@pbx...) an und
                       übergibt ihm die Nummer; das Passwort wird von der
                       Standardeingabe gelesen und im Passwortspeicher der
                       Arbeitsumgebung aufbewahrt
  --phone-test         die Telefonanlage fragen, ob sie das Konto annimmt und
                       Ihr Telefon kennt, sagen, was nicht stimmt, und beenden
  --phone-off          wieder über das Modem wählen
  --directory-setup SERVER --base BASIS [--bind NAME] [--starttls]
                [--attributes inetorgperson|windows] [--trust FINGERABDRUCK]
                       die Suche Kolleginnen und Kollegen im Firmenverzeichnis
                       unter SERVER (ldap://HOST oder ldaps://HOST) finden
                       lassen; mit --bind wird das Passwort von der
                       Standardeingabe gelesen und im Passwortspeicher der
                       Arbeitsumgebung aufbewahrt
  --directory-test     das Verzeichnis fragen, ob die Einstellungen
                       funktionieren, sagen, was nicht stimmt, und beenden
  --directory-off      wieder nur die eigenen Kontakte durchsuchen
</translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <location filename="../src/editor/contact_editor.cpp" line="+83"/>
        <source> Contact</source>
        <translation> Kontakt</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dial the phone number</source>
        <translation>Die Telefonnummer wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Email</source>
        <comment>button</comment>
        <extracomment>The button beside the email field that starts an email to it.</extracomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write an email to the address</source>
        <translation>Eine E-Mail an die Adresse schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Highlight Color</source>
        <translation>Markierungsfarbe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Exit</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>P     Print     L</source>
        <extracomment>One button: its left half prints the notes in portrait (P), its right half in landscape (L).</extracomment>
        <translation>H     Drucken     Q</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the notes (P: portrait, L: landscape)</source>
        <translation>Notizen drucken (H: Hochformat, Q: Querformat)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use large font in freehand notes area</source>
        <translation>Große Schrift für die freien Notizen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The notes of this contact cannot be opened.

%1The contact is shown without them; they are only replaced if you type notes.</source>
        <translation>Die Notizen dieses Kontakts lassen sich nicht öffnen.

%1Der Kontakt wird ohne sie angezeigt; sie werden nur ersetzt, wenn Sie Notizen eingeben.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The contact and its notes were not saved; the editor stays open with your text.</source>
        <translation>Der Kontakt und seine Notizen wurden nicht gespeichert; der Editor bleibt mit Ihrem Text offen.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Another copy of the program changed &quot;%1&quot; (row %2) while you were editing it. Its change was kept.

Your edit was saved as a new contact in %3.</source>
        <translation>Eine andere Instanz des Programms hat „%1“ (Zeile %2) geändert, während Sie den Kontakt bearbeitet haben. Diese Änderung wurde behalten.

Ihre Änderung wurde als neuer Kontakt in %3 gespeichert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another copy of the program moved or cleared the group of this contact while you were editing it.

Your edit was saved in %1.</source>
        <translation>Eine andere Instanz des Programms hat die Gruppe dieses Kontakts verschoben oder geleert, während Sie ihn bearbeitet haben.

Ihre Änderung wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Another copy of the program filled the group you chose meanwhile; it has no empty slot left.

Choose another group.</source>
        <translation>Eine andere Instanz des Programms hat die gewählte Gruppe inzwischen gefüllt; sie hat keinen freien Platz mehr.

Bitte wählen Sie eine andere Gruppe.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Your edit was saved as a new contact in %1.</source>
        <translation>Ihre Änderung wurde als neuer Kontakt in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <location filename="../src/editor/contact_fields.cpp" line="+63"/>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact - %1</source>
        <translation>Kontakt - %1</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <location filename="../src/exchange/contact_import.cpp" line="+190"/>
        <source>%1: not kept: %2</source>
        <translation>%1: nicht übernommen: %2</translation>
    </message>
</context>
<context>
    <name>ContactsFile</name>
    <message>
        <location filename="../src/exchange/contacts_file.cpp" line="+20"/>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>%1 is too large for a file of contacts.</source>
        <translation>%1 ist zu groß für eine Kontaktdatei.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds no vCards and no CSV rows.</source>
        <translation>%1 enthält weder vCards noch CSV-Zeilen.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source> into group %1</source>
        <translation> in Gruppe %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into groups %1 to %2</source>
        <translation> in die Gruppen %1 bis %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 contact imported</source>
        <translation>1 Kontakt importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 contacts imported</source>
        <translation>%1 Kontakte importiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kept beside them: %1</source>
        <translation>daneben aufbewahrt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 duplicate</source>
        <translation>1 Doppelter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 duplicates</source>
        <translation>%1 Doppelte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 broken card</source>
        <translation>1 defekte Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 broken cards</source>
        <translation>%1 defekte Karten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 without room</source>
        <translation>1 ohne Platz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 without room</source>
        <translation>%1 ohne Platz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fields of 1 contact</source>
        <translation>Felder von 1 Kontakt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fields of %1 contacts</source>
        <translation>Felder von %1 Kontakten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not kept: %1</source>
        <translation>nicht übernommen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported: %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled: the contacts not listed as imported were not written.</source>
        <translation>Abgebrochen: Die nicht als importiert aufgeführten Kontakte wurden nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped as duplicates: %1</source>
        <translation>Als Duplikate übersprungen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped as broken: %1</source>
        <translation>Als fehlerhaft übersprungen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (line %1)</source>
        <translation> (Zeile %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not imported, no empty slot left: %1</source>
        <translation>Nicht importiert, kein freier Platz mehr: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not read, more than a data set holds: %1</source>
        <translation>Nicht gelesen, mehr als ein Datenbestand fasst: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Columns not used: %1</source>
        <translation>Nicht verwendete Spalten: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changed to fit: %1</source>
        <translation>Zum Einpassen geändert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fields not kept: %1</source>
        <translation>Nicht übernommene Felder: %1</translation>
    </message>
</context>
<context>
    <name>CsvColumnsForm</name>
    <message>
        <location filename="../src/exchange/csv_columns_form.cpp" line="+25"/>
        <source>%1 - Columns of the CSV file</source>
        <translation>%1 - Spalten der CSV-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check what each column holds. Columns marked &quot;(not used)&quot; are left out.</source>
        <translation>Prüfen Sie, was jede Spalte enthält. Spalten mit „(nicht verwendet)“ werden ausgelassen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Column&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spalte&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Holds&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enthält&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;First values&lt;/b&gt;</source>
        <translation>&lt;b&gt;Erste Werte&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Columns of the file</source>
        <translation>Spalten der Datei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>CsvContacts</name>
    <message>
        <location filename="../src/exchange/csv_contacts.cpp" line="+127"/>
        <source>(not used)</source>
        <translation>(nicht verwendet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../src/store/data_file.cpp" line="+44"/>
        <source>Error - One of the program&apos;s data files cannot be opened !   <byte value="xd"/>
<byte value="xd"/>
Either another application has opened it or there is a fault in the Windows file locking system.    <byte value="xd"/>
<byte value="xd"/>
Please restart your computer.    </source>
        <translation>Fehler - Eine der Datendateien des Programms lässt sich nicht öffnen!   <byte value="xd"/>
<byte value="xd"/>
Entweder hat ein anderes Programm sie geöffnet, oder die Dateisperre des Systems ist gestört.    <byte value="xd"/>
<byte value="xd"/>
Bitte starten Sie den Computer neu.    </translation>
    </message>
    <message>
        <location line="+157"/>
        <source>it is a symbolic link</source>
        <translation>sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is larger than the program ever makes it</source>
        <translation>sie ist größer, als das Programm sie je anlegt</translation>
    </message>
</context>
<context>
    <name>DataSubfolder</name>
    <message>
        <location filename="../src/recovery/data_subfolder.cpp" line="+96"/>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <location line="+363"/>
        <source>The folder %1 was not used: %2.</source>
        <translation>Der Ordner %1 wurde nicht verwendet: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It was set aside as %1.</source>
        <translation> Er wurde als %1 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>DialSequence</name>
    <message>
        <location filename="../src/dialing/dial_sequence.h" line="+30"/>
        <source> The modem is engaged! </source>
        <translation> Das Modem ist belegt! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Can&apos;t find a modem! </source>
        <translation> Kein Modem gefunden! </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The modem stopped answering while dialling! </source>
        <translation> Das Modem antwortet beim Wählen nicht mehr! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> The modem stopped answering before it could hang up! </source>
        <translation> Das Modem antwortete nicht mehr, bevor es auflegen konnte! </translation>
    </message>
</context>
<context>
    <name>DialingWindow</name>
    <message>
        <location filename="../src/dialing/dialing_window.cpp" line="+68"/>
        <source>Dialing.....%1</source>
        <translation>Wähle.....%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pick up your handset: the modem lets go of the line in %1 s.</source>
        <translation>Nehmen Sie den Hörer ab: Das Modem gibt die Leitung in %1 s frei.</translation>
    </message>
</context>
<context>
    <name>DirectoryAnswers</name>
    <message>
        <location filename="../src/startup/directory_answers.cpp" line="+45"/>
        <source>--trust takes the certificate&apos;s SHA-256 fingerprint, as --directory-test shows it.</source>
        <translation>--trust erwartet den SHA-256-Fingerabdruck des Zertifikats, wie --directory-test ihn zeigt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No password was given on standard input.</source>
        <translation>Auf der Standardeingabe wurde kein Passwort übergeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No office directory is set up: use --directory-setup first.</source>
        <translation>Es ist kein Firmenverzeichnis eingerichtet: zuerst --directory-setup verwenden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No password for the directory is kept: use --directory-setup again.</source>
        <translation>Für das Verzeichnis ist kein Passwort gespeichert: --directory-setup erneut verwenden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>To trust it, give --trust %1 to --directory-setup with the same settings.</source>
        <translation>Um ihm zu vertrauen, --directory-setup mit denselben Einstellungen und --trust %1 aufrufen.</translation>
    </message>
</context>
<context>
    <name>DirectoryForm</name>
    <message>
        <location filename="../src/directory/directory_form.cpp" line="+41"/>
        <source> Office Directory</source>
        <translation> Firmenverzeichnis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search the office directory after my own contacts</source>
        <translation>Nach meinen eigenen Kontakten das Firmenverzeichnis durchsuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>StartTLS (encrypt an ldap:// connection)</source>
        <translation>StartTLS (eine ldap://-Verbindung verschlüsseln)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none: search anonymously</source>
        <translation>keiner: anonym suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>as kept in the secret store</source>
        <translation>wie im Passwortspeicher</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OpenLDAP (inetOrgPerson)</source>
        <translation>OpenLDAP (inetOrgPerson)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Windows domain</source>
        <translation>Windows-Domäne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search base:</source>
        <translation>Suchbasis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind name:</source>
        <translation>Anmeldename (Bind-DN):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attributes like:</source>
        <translation>Attribute wie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers:</source>
        <translation>Nummern:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organisation:</source>
        <translation>Organisation:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trust this certificate</source>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The search finds your colleagues in the company&apos;s directory after your own contacts. Ask your administrator for the server and the search base.</source>
        <translation>Die Suche findet nach Ihren eigenen Kontakten Ihre Kolleginnen und Kollegen im Verzeichnis der Firma. Server und Suchbasis nennt Ihnen Ihr Administrator.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Enter the password: the secret store keeps none for this bind name.</source>
        <translation>Geben Sie das Passwort ein: Der Passwortspeicher hat keines für diesen Anmeldenamen.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The office directory&apos;s settings were not changed.</source>
        <translation>Die Einstellungen des Firmenverzeichnisses wurden nicht geändert.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht herausgegeben: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asking the directory…</source>
        <translation>Das Verzeichnis wird gefragt…</translation>
    </message>
</context>
<context>
    <name>DirectoryModule</name>
    <message>
        <location filename="../src/directory/directory_module.cpp" line="+12"/>
        <source>Telvarin&apos;s office directory support (%1) is missing or damaged. Install Telvarin again to search the office directory.</source>
        <translation>Die Unterstützung von Telvarin für das Firmenverzeichnis (%1) fehlt oder ist beschädigt. Installieren Sie Telvarin neu, um das Firmenverzeichnis zu durchsuchen.</translation>
    </message>
</context>
<context>
    <name>DirectoryResults</name>
    <message>
        <location filename="../src/directory/directory_results.cpp" line="+39"/>
        <location line="+64"/>
        <location line="+53"/>
        <source> Office Directory</source>
        <translation> Firmenverzeichnis</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Dial</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Email</source>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy into a group</source>
        <translation>In eine Gruppe &amp;kopieren</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Searching the office directory…</source>
        <translation>Das Firmenverzeichnis wird durchsucht…</translation>
    </message>
    <message>
        <location line="+51"/>
        <source> Office Directory (%1)</source>
        <translation> Firmenverzeichnis (%1)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Dial %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Email %1</source>
        <translation>E-Mail an %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another copy of the program filled the group you chose meanwhile; it has no empty slot left.

Choose another group.</source>
        <translation>Eine andere Instanz des Programms hat die gewählte Gruppe inzwischen gefüllt; sie hat keinen freien Platz mehr.

Bitte wählen Sie eine andere Gruppe.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is now in row %2 of group %3.</source>
        <translation>%1 steht jetzt in Zeile %2 der Gruppe %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The contact was not copied.</source>
        <translation>Der Kontakt wurde nicht kopiert.</translation>
    </message>
</context>
<context>
    <name>DirectorySettings</name>
    <message>
        <location filename="../src/directory/directory_settings.cpp" line="+119"/>
        <source>Enter the server, such as ldaps://ldap.example.org.</source>
        <translation>Geben Sie den Server ein, etwa ldaps://ldap.example.org.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a directory server: write it as ldap://HOST or ldaps://HOST, with :PORT where it is not the usual one.</source>
        <translation>%1 ist kein Verzeichnisserver: Schreiben Sie ihn als ldap://HOST oder ldaps://HOST, mit :PORT, wo es nicht der übliche ist.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a directory server: its port is no number from 1 to 65535.</source>
        <translation>%1 ist kein Verzeichnisserver: Sein Port ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>StartTLS is for an ldap:// server: an ldaps:// server is encrypted already.</source>
        <translation>StartTLS ist für einen ldap://-Server: Ein ldaps://-Server ist bereits verschlüsselt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter the search base, such as dc=example,dc=org.</source>
        <translation>Geben Sie die Suchbasis ein, etwa dc=example,dc=org.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The search base and the bind name cannot hold a line end or a control character.</source>
        <translation>Suchbasis und Anmeldename dürfen kein Zeilenende und kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A password is sent only over an encrypted connection: use an ldaps:// server or StartTLS, or leave the bind name empty to search anonymously.</source>
        <translation>Ein Passwort wird nur über eine verschlüsselte Verbindung gesendet: Verwenden Sie einen ldaps://-Server oder StartTLS, oder lassen Sie den Anmeldenamen leer, um anonym zu suchen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the attribute that holds a person&apos;s name.</source>
        <translation>Geben Sie das Attribut ein, das den Namen einer Person enthält.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an attribute name: use letters, digits and hyphens, starting with a letter.</source>
        <translation>%1 ist kein Attributname: Verwenden Sie Buchstaben, Ziffern und Bindestriche, beginnend mit einem Buchstaben.</translation>
    </message>
</context>
<context>
    <name>DirectoryTexts</name>
    <message>
        <location filename="../src/directory/directory_texts.cpp" line="+19"/>
        <source>The directory answers, and the search base %1 is there.</source>
        <translation>Das Verzeichnis antwortet, und die Suchbasis %1 ist vorhanden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No directory server answers at %1. Check the server&apos;s name and port, and the network.</source>
        <translation>Unter %1 antwortet kein Verzeichnisserver. Prüfen Sie Namen und Port des Servers und das Netzwerk.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server at %1 took the connection but no encrypted one: check the port, and StartTLS (for ldap://) against ldaps://.</source>
        <translation>Der Server unter %1 hat die Verbindung angenommen, aber keine verschlüsselte: Prüfen Sie den Port und StartTLS (für ldap://) gegenüber ldaps://.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s certificate is not trusted. Trust it only if this is the fingerprint your administrator gave you:
%1</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut. Vertrauen Sie ihm nur, wenn dies der Fingerabdruck ist, den Ihr Administrator Ihnen genannt hat:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directory refused the bind name or the password.</source>
        <translation>Das Verzeichnis hat den Anmeldenamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The search base %1 is not in the directory.</source>
        <translation>Die Suchbasis %1 ist nicht im Verzeichnis.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The directory did not answer in time.</source>
        <translation>Das Verzeichnis hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The directory refused: %1</source>
        <translation>Das Verzeichnis hat abgelehnt: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to the directory broke: %1</source>
        <translation>Die Verbindung zum Verzeichnis ist abgebrochen: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>first %1 of more</source>
        <translation>die ersten %1 von mehr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in the office directory</source>
        <translation>%1 im Firmenverzeichnis</translation>
    </message>
</context>
<context>
    <name>EdgeForm</name>
    <message>
        <location filename="../src/activation/edge_form.cpp" line="+15"/>
        <location line="+3"/>
        <source>Dialer</source>
        <translation>Wählhilfe</translation>
    </message>
</context>
<context>
    <name>EditWatch</name>
    <message>
        <location filename="../src/mainwindow/main_window_watch.cpp" line="+61"/>
        <source>The columns keep what they showed; nothing saved was changed.</source>
        <translation>Die Spalten zeigen weiter, was sie zeigten; nichts Gespeichertes wurde geändert.</translation>
    </message>
</context>
<context>
    <name>EntryEditor</name>
    <message>
        <location filename="../src/editor/entry_editor.cpp" line="+61"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Highlight Color</source>
        <translation>Markierungsfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 - Entry</source>
        <translation>%1 - Eintrag</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../src/editor/entry_list.cpp" line="+83"/>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>ExchangeAnswers</name>
    <message>
        <location filename="../src/startup/exchange_answers.cpp" line="+60"/>
        <source>No column of names was found in the header row of %1.</source>
        <translation>In der Kopfzeile von %1 wurde keine Namensspalte gefunden.</translation>
    </message>
</context>
<context>
    <name>ExchangeDialogs</name>
    <message>
        <location filename="../src/exchange/exchange_dialogs.cpp" line="+38"/>
        <source>%1 - Import contacts</source>
        <translation>%1 - Kontakte importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacts (*.vcf *.vcard *.csv);;All files (*)</source>
        <translation>Kontakte (*.vcf *.vcard *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Put the contacts into the empty places of group:</source>
        <translation>Die Kontakte in die freien Plätze der Gruppe legen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Importing contacts…</source>
        <translation>Kontakte werden importiert…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 - Export contacts</source>
        <translation>%1 - Kontakte exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vCard files (*.vcf)</source>
        <translation>vCard-Dateien (*.vcf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeMenu</name>
    <message>
        <location filename="../src/exchange/exchange_menu.cpp" line="+10"/>
        <source>Import contacts…</source>
        <translation>Kontakte importieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export contacts…</source>
        <translation>Kontakte exportieren…</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <location filename="../src/store/export_file.cpp" line="+83"/>
        <source>%1 is a symbolic link: nothing was written. Choose a file that is not a link.</source>
        <translation>%1 ist ein symbolischer Link: Es wurde nichts geschrieben. Wählen Sie eine Datei, die kein Link ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a regular file: nothing was written.</source>
        <translation>%1 ist keine normale Datei: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be written: its folder does not exist.</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is inside the program&apos;s own folder %2: nothing was written. Choose a file outside it.</source>
        <translation>%1 liegt im Programmordner %2: Es wurde nichts geschrieben. Wählen Sie eine Datei außerhalb davon.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is one of the program&apos;s own files: nothing was written.</source>
        <translation>%1 ist eine Datei des Programms selbst: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <location line="+20"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FitRecord</name>
    <message>
        <location filename="../src/exchange/fit_record.cpp" line="+33"/>
        <source>%1: characters replaced</source>
        <translation>%1: Zeichen ersetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: cut to %2 characters</source>
        <translation>%1: auf %2 Zeichen gekürzt</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 name</source>
        <translation>%1, Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 number</source>
        <translation>%1, Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 email</source>
        <translation>%1, E-Mail</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n numbers or addresses beyond the %1 additional entries left out</source>
        <translation>
            <numerusform>%n Nummer oder Adresse über die %1 weiteren Einträge hinaus ausgelassen</numerusform>
            <numerusform>%n Nummern oder Adressen über die %1 weiteren Einträge hinaus ausgelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalChange</name>
    <message numerus="yes">
        <location filename="../src/bulk/global_change.cpp" line="+366"/>
        <source> %n changes made.</source>
        <translation>
            <numerusform> %n Änderung vorgenommen.</numerusform>
            <numerusform> %n Änderungen vorgenommen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error - The data file %1 cannot be read (%2) !   <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Fehler - Die Datendatei %1 kann nicht gelesen werden (%2)!   <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error - The data file %1 cannot be written (%2) !   <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Fehler - Die Datendatei %1 kann nicht geschrieben werden (%2)!   <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only the first %n changed group files were saved; the others are unchanged.</source>
        <translation>
            <numerusform>Nur die erste geänderte Gruppendatei wurde gespeichert; die anderen sind unverändert.</numerusform>
            <numerusform>Nur die ersten %n geänderten Gruppendateien wurden gespeichert; die anderen sind unverändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalForm</name>
    <message>
        <location filename="../src/bulk/global_form.cpp" line="+59"/>
        <source> Change Phone Number </source>
        <translation> Telefonnummer ändern </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old Number</source>
        <translation>Alte Nummer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Number</source>
        <translation>Neue Nummer</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+21"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Change the phone number everywhere</source>
        <translation>Die Telefonnummer überall ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK, change the number</source>
        <translation>OK, Nummer ändern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Change Email Address</source>
        <translation> E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old Address</source>
        <translation>Alte Adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Address</source>
        <translation>Neue Adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change the email address everywhere</source>
        <translation>Die E-Mail-Adresse überall ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK, change the address</source>
        <translation>OK, Adresse ändern</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>%1 - Number/Address Changes</source>
        <translation>%1 - Nummer/Adresse ändern</translation>
    </message>
</context>
<context>
    <name>GroupMove</name>
    <message>
        <location filename="../src/groups/group_move.cpp" line="+119"/>
        <source>The group move journal %1 was not used: %2.</source>
        <translation>Das Protokoll der Gruppenverschiebung %1 wurde nicht verwendet: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It was set aside as %1.</source>
        <translation> Es wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>A group move that was cut short could not be finished: the groups it names now hold other names or contacts of their own.    <byte value="xd"/>
<byte value="xd"/>
Nothing was changed. The record of that move was kept as %1.    </source>
        <translation>Eine abgebrochene Gruppenverschiebung konnte nicht beendet werden: Die betroffenen Gruppen haben inzwischen andere Namen oder eigene Kontakte.    <byte value="xd"/>
<byte value="xd"/>
Es wurde nichts geändert. Das Protokoll dieser Verschiebung wurde als %1 aufbewahrt.    </translation>
    </message>
</context>
<context>
    <name>GroupNameForm</name>
    <message>
        <location filename="../src/groups/group_name_form.cpp" line="+40"/>
        <source>Group name and style</source>
        <translation>Gruppenname und Stil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Bold</source>
        <translation> Fett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GroupPicker</name>
    <message>
        <location filename="../src/groups/group_picker.cpp" line="+66"/>
        <source>%1 - Choose group for column %2</source>
        <translation>%1 - Gruppe für Spalte %2 wählen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Untitled Group</source>
        <translation>Unbenannte Gruppe</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Untitled Group (1 contact)</source>
        <translation>Unbenannt (1 Kontakt)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Untitled Group (%n contacts)</source>
        <translation>
            <numerusform>Unbenannt (%n Kontakt)</numerusform>
            <numerusform>Unbenannt (%n Kontakte)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Group %1, free</source>
        <translation>Gruppe %1, frei</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Group %1: %2</source>
        <translation>Gruppe %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Click to select</source>
        <translation>Zum Auswählen klicken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already displayed in another column. - Drag to move.</source>
        <translation>Schon in einer anderen Spalte. - Zum Verschieben ziehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select - Drag to move</source>
        <translation>Klicken: auswählen - Ziehen: verschieben</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The group was not moved.</source>
        <translation>Die Gruppe wurde nicht verschoben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Another copy of the program changed group %1 while this list was open.    <byte value="xd"/>
<byte value="xd"/>
Nothing was moved. The list now shows the groups as they are saved.    </source>
        <translation>Eine andere Instanz des Programms hat Gruppe %1 geändert, während diese Liste offen war.    <byte value="xd"/>
<byte value="xd"/>
Es wurde nichts verschoben. Die Liste zeigt jetzt die Gruppen, wie sie gespeichert sind.    </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Group %1 has no name but still holds contacts or notes.    <byte value="xd"/>
<byte value="xd"/>
Moving group %2 there would delete them, so it was not moved.    <byte value="xd"/>
<byte value="xd"/>
Choose group %1 for a column to see what it holds.    </source>
        <translation>Gruppe %1 hat keinen Namen, enthält aber noch Kontakte oder Notizen.    <byte value="xd"/>
<byte value="xd"/>
Gruppe %2 dorthin zu verschieben würde sie löschen, daher wurde sie nicht verschoben.    <byte value="xd"/>
<byte value="xd"/>
Wählen Sie Gruppe %1 für eine Spalte, um ihren Inhalt zu sehen.    </translation>
    </message>
    <message>
        <location line="-235"/>
        <source>%1 - Choose a group for the contact</source>
        <translation>%1 - Gruppe für den Kontakt wählen</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>No empty slot left in this group.</source>
        <translation>Kein freier Platz mehr in dieser Gruppe.</translation>
    </message>
</context>
<context>
    <name>HeaderExportMenu</name>
    <message>
        <location filename="../src/exchange/header_export_menu.cpp" line="+26"/>
        <source>Export this group…</source>
        <translation>Diese Gruppe exportieren…</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <location filename="../src/exchange/import_report_window.cpp" line="+31"/>
        <source>Details of the import</source>
        <translation>Einzelheiten des Imports</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>InternationalPrefix</name>
    <message>
        <location filename="../src/dialing/international_prefix.cpp" line="+30"/>
        <source>%1 was not read (%2); the international prefix is %3.</source>
        <translation>%1 wurde nicht gelesen (%2); die Auslandsvorwahl ist %3.</translation>
    </message>
</context>
<context>
    <name>KeptAction</name>
    <message>
        <location filename="../src/recovery/kept_action.cpp" line="+239"/>
        <location line="+8"/>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Emptied in the editor</source>
        <translation>Im Editor geleert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry cut in the editor</source>
        <translation>Eintrag im Editor ausgeschnitten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group cleared</source>
        <translation>Gruppe geleert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global change</source>
        <translation>Globale Änderung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry deleted in the editor</source>
        <translation>Eintrag im Editor gelöscht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removed by the address book</source>
        <translation>Vom Adressbuch entfernt</translation>
    </message>
</context>
<context>
    <name>KeptRows</name>
    <message>
        <location filename="../src/recovery/kept_rows.cpp" line="+20"/>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/main_window_header_keys.cpp" line="+80"/>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose group…</source>
        <translation>Gruppe wählen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window.cpp" line="+68"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A group could not be prepared for showing; nothing saved was changed.</source>
        <translation>Eine Gruppe konnte nicht zur Anzeige vorbereitet werden; am Gespeicherten wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_build.cpp" line="+65"/>
        <source>Column %1 header</source>
        <translation>Kopf der Spalte %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_housekeeping.cpp" line="+74"/>
        <source>The contact could not be saved, so its text was kept in %1.

It is shown again when the program next starts.</source>
        <translation>Der Kontakt konnte nicht gespeichert werden; sein Text wurde in %1 aufbewahrt.

Er wird beim nächsten Programmstart wieder angezeigt.</translation>
    </message>
</context>
<context>
    <name>MainWindowButtons</name>
    <message>
        <location filename="../src/mainwindow/main_window_button_keys.cpp" line="+20"/>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Number/Address Changes</source>
        <translation>&amp;Nummer/Adresse ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane &amp;WebSite</source>
        <translation>Orvane-&amp;Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Upgrades</source>
        <translation>&amp;Updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
</context>
<context>
    <name>MainWindowHeaders</name>
    <message>
        <location filename="../src/mainwindow/main_window_headers.cpp" line="+76"/>
        <location line="+6"/>
        <source>The group&apos;s name was not changed.</source>
        <translation>Der Gruppenname wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+6"/>
        <source>The group was not cleared.</source>
        <translation>Die Gruppe wurde nicht geleert.</translation>
    </message>
</context>
<context>
    <name>MainWindowPointer</name>
    <message>
        <location filename="../src/mainwindow/main_window_pointer.cpp" line="+172"/>
        <location line="+7"/>
        <source>The contact was not copied.</source>
        <translation>Der Kontakt wurde nicht kopiert.</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>The contact was not moved.</source>
        <translation>Der Kontakt wurde nicht verschoben.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing was deleted.</source>
        <translation>Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The contact was not deleted.</source>
        <translation>Der Kontakt wurde nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Another copy of the program changed this group since it was shown.

%1 The columns now show what is saved.</source>
        <translation>Eine andere Instanz des Programms hat diese Gruppe geändert, seit sie angezeigt wurde.

%1 Die Spalten zeigen jetzt, was gespeichert ist.</translation>
    </message>
</context>
<context>
    <name>MainWindowSearch</name>
    <message>
        <location filename="../src/mainwindow/main_window_search.cpp" line="+79"/>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To find and find next:</source>
        <translation>Suchen/Weitersuchen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press ENTER</source>
        <translation>EINGABE drücken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Found in the name</source>
        <translation>Im Namen gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found in the notes</source>
        <translation>In den Notizen gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found in the number</source>
        <translation>In der Nummer gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found in the number of entry %1</source>
        <translation>In der Nummer von Eintrag %1 gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Found in the email address</source>
        <translation>In der E-Mail-Adresse gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found in the email address of entry %1</source>
        <translation>In der E-Mail-Adresse von Eintrag %1 gefunden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Search complete !</source>
        <translation>Suche beendet!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The group file %1 was skipped: %2. The search goes on with the other groups.</source>
        <translation>Die Gruppendatei %1 wurde übersprungen: %2. Die Suche geht mit den anderen Gruppen weiter.</translation>
    </message>
</context>
<context>
    <name>MainWindowUndo</name>
    <message>
        <location filename="../src/mainwindow/main_window_undo.cpp" line="+38"/>
        <source>Not every contact was put back; what was not is still in &quot;Recently deleted…&quot;.</source>
        <translation>Nicht jeder Kontakt wurde zurückgelegt; was fehlt, steht weiter unter „Kürzlich gelöscht…“.</translation>
    </message>
</context>
<context>
    <name>MassDeleteQuestion</name>
    <message>
        <location filename="../src/sync/mass_delete_question.cpp" line="+11"/>
        <source>The address book no longer holds %1 of the %2 contacts here, and none of them were removed.

Remove them here too? They stay under &quot;Recently deleted…&quot;.</source>
        <translation>Das Adressbuch enthält %1 der %2 Kontakte hier nicht mehr; keiner davon wurde entfernt.

Auch hier entfernen? Sie bleiben unter „Kürzlich gelöscht…“.</translation>
    </message>
</context>
<context>
    <name>NetworkCarddavTransport</name>
    <message>
        <location filename="../src/sync/network_carddav_transport.cpp" line="+113"/>
        <source>The server sent the request on to %1, which is not the address set up (%2). The password was not sent there; the pass was stopped.</source>
        <translation>Der Server hat die Anfrage an %1 weitergeleitet, das nicht die eingerichtete Adresse (%2) ist. Das Passwort wurde nicht dorthin gesendet; der Durchgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s answer is larger than %1 MB; the pass was stopped.</source>
        <translation>Die Antwort des Servers ist größer als %1 MB; der Durchgang wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server cannot be reached: %1</source>
        <translation>Der Server ist nicht erreichbar: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The server took too long to answer: the pass was stopped after waiting %n seconds for one answer.</source>
        <translation>
            <numerusform>Der Server hat zu lange nicht geantwortet: Der Durchgang wurde nach %n Sekunde Warten auf eine Antwort angehalten.</numerusform>
            <numerusform>Der Server hat zu lange nicht geantwortet: Der Durchgang wurde nach %n Sekunden Warten auf eine Antwort angehalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesBox</name>
    <message>
        <location filename="../src/ui/notes_box.cpp" line="+117"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>NumbersModule</name>
    <message>
        <location filename="../src/dialing/numbers_module.cpp" line="+19"/>
        <source>the number rules cannot be loaded; numbers are matched by their digits alone: %1</source>
        <translation>die Nummernregeln können nicht geladen werden; Nummern werden nur nach ihren Ziffern verglichen: %1</translation>
    </message>
</context>
<context>
    <name>OfficeDirectory</name>
    <message>
        <location filename="../src/directory/office_directory.cpp" line="+52"/>
        <source>no password for the directory is kept: enter it in Options</source>
        <translation>für das Verzeichnis ist kein Passwort gespeichert: geben Sie es in den Optionen ein</translation>
    </message>
</context>
<context>
    <name>PhoneAnswers</name>
    <message>
        <location filename="../src/startup/phone_answers.cpp" line="+47"/>
        <source>No password was given on standard input.</source>
        <translation>Auf der Standardeingabe wurde kein Passwort übergeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved, but the test found: %1</source>
        <translation>Gespeichert, aber der Test ergab: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved and tested: %1</source>
        <translation>Gespeichert und getestet: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No phone system is set up: use --phone-setup first.</source>
        <translation>Es ist keine Telefonanlage eingerichtet: Verwenden Sie zuerst --phone-setup.</translation>
    </message>
</context>
<context>
    <name>PhoneLink</name>
    <message>
        <location filename="../src/dialing/phone_link.cpp" line="+37"/>
        <location filename="../src/startup/program_start.cpp" line="+108"/>
        <source>&quot;%1&quot; cannot be dialled</source>
        <translation>„%1“ kann nicht gewählt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it holds a character that cannot be dialled</source>
        <translation>sie enthält ein Zeichen, das nicht gewählt werden kann</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>the number is too long</source>
        <translation>die Nummer ist zu lang</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the number is empty</source>
        <translation>die Nummer ist leer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the number has no digits</source>
        <translation>die Nummer enthält keine Ziffern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it is not a tel: or callto: link</source>
        <translation>es ist kein tel:- oder callto:-Link</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>the link has a broken % escape</source>
        <translation>der Link enthält eine fehlerhafte %-Kodierung</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>the link has a malformed parameter</source>
        <translation>der Link enthält einen fehlerhaften Parameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the extension is not a number</source>
        <translation>die Durchwahl ist keine Nummer</translation>
    </message>
</context>
<context>
    <name>PhoneModule</name>
    <message>
        <location filename="../src/phone/phone_module.cpp" line="+12"/>
        <source>Telvarin&apos;s phone system support (%1) is missing or damaged. Install Telvarin again to dial through the phone system.</source>
        <translation>Die Telefonanlagen-Unterstützung von Telvarin (%1) fehlt oder ist beschädigt. Installieren Sie Telvarin neu, um über die Telefonanlage zu wählen.</translation>
    </message>
</context>
<context>
    <name>PhoneSettings</name>
    <message>
        <location filename="../src/phone/phone_settings.cpp" line="+105"/>
        <source>Enter a SIP address such as sip:200@pbx.example.org.</source>
        <translation>Geben Sie eine SIP-Adresse wie sip:200@pbx.example.org ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a SIP address: it must start with sip: (as in sip:200@pbx.example.org).</source>
        <translation>%1 ist keine SIP-Adresse: Sie muss mit sip: beginnen (wie in sip:200@pbx.example.org).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a SIP address: it holds a blank or a character a SIP address cannot hold.</source>
        <translation>%1 ist keine SIP-Adresse: Sie enthält ein Leerzeichen oder ein Zeichen, das in einer SIP-Adresse nicht stehen kann.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a SIP address: it names no phone system.</source>
        <translation>%1 ist keine SIP-Adresse: Sie nennt keine Telefonanlage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 names no user: write it as sip:NUMBER@%2.</source>
        <translation>%1 nennt keinen Benutzer: Schreiben Sie die Adresse als sip:NUMMER@%2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a SIP address: its port is no number from 1 to 65535.</source>
        <translation>%1 ist keine SIP-Adresse: Ihr Port ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is a sips: address, which only TLS may carry: choose the TLS transport, or write the address with sip:.</source>
        <translation>%1 ist eine sips:-Adresse, die nur TLS übertragen darf: Wählen Sie den Transport TLS, oder schreiben Sie die Adresse mit sip:.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the user name the phone system knows you by.</source>
        <translation>Geben Sie den Benutzernamen ein, unter dem die Telefonanlage Sie kennt.</translation>
    </message>
</context>
<context>
    <name>PhoneSystem</name>
    <message>
        <location filename="../src/phone/phone_road.cpp" line="+51"/>
        <source>No password for the phone system is kept. Enter it in Options.</source>
        <translation>Für die Telefonanlage ist kein Passwort gespeichert. Geben Sie es unter Optionen ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht herausgegeben: %1</translation>
    </message>
    <message>
        <location filename="../src/phone/phone_texts.cpp" line="+64"/>
        <source>The phone system answered, and your phone (%1) is there.</source>
        <translation>Die Telefonanlage hat geantwortet, und Ihr Telefon (%1) ist angemeldet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your phone (%1) did not answer within %2 seconds.</source>
        <translation>Ihr Telefon (%1) wurde nicht innerhalb von %2 Sekunden abgenommen.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>%1&apos;s number (%2) is busy.</source>
        <translation>Die Nummer von %1 (%2) ist besetzt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 is busy.</source>
        <translation>Die Nummer %1 ist besetzt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s number (%2) refused the call.</source>
        <translation>Die Nummer von %1 (%2) hat den Anruf abgewiesen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 refused the call.</source>
        <translation>Die Nummer %1 hat den Anruf abgewiesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s number (%2) does not exist.</source>
        <translation>Die Nummer von %1 (%2) gibt es nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 does not exist.</source>
        <translation>Die Nummer %1 gibt es nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s number (%2) did not answer.</source>
        <translation>Unter der Nummer von %1 (%2) hat niemand abgenommen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 did not answer.</source>
        <translation>Unter der Nummer %1 hat niemand abgenommen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone system said of %1&apos;s number (%2): %3</source>
        <translation>Die Telefonanlage meldete zur Nummer von %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone system said of the number %1: %2</source>
        <translation>Die Telefonanlage meldete zur Nummer %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your phone (%1) is busy.</source>
        <translation>Ihr Telefon (%1) ist besetzt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your phone (%1) refused the call.</source>
        <translation>Ihr Telefon (%1) hat den Anruf abgewiesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone system said of your phone (%1): %2</source>
        <translation>Die Telefonanlage meldete zu Ihrem Telefon (%1): %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The phone system refused the password for %1 (%2). Check it in Options.</source>
        <translation>Die Telefonanlage hat das Kennwort für %1 abgelehnt (%2). Prüfen Sie es unter Optionen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your phone (%1) is not registered with the phone system now (%2). Is it switched on and connected?</source>
        <translation>Ihr Telefon (%1) ist derzeit nicht an der Telefonanlage angemeldet (%2). Ist es eingeschaltet und angeschlossen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your phone does not take transfers (REFER refused: %1).</source>
        <translation>Ihr Telefon nimmt keine Weitervermittlung an (REFER abgelehnt: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your phone took the number but did not say whether it called it. Look at your phone.</source>
        <translation>Ihr Telefon hat die Nummer angenommen, aber nicht gemeldet, ob es sie gewählt hat. Sehen Sie auf Ihrem Telefon nach.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The phone system cannot be reached (%1).</source>
        <translation>Die Telefonanlage ist nicht erreichbar (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The phone system does not answer.</source>
        <translation>Die Telefonanlage antwortet nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone system does not answer (%1).</source>
        <translation>Die Telefonanlage antwortet nicht (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This port speaks no TLS (%1). Choose UDP or TCP in Options, or the phone system&apos;s TLS port.</source>
        <translation>Dieser Port spricht kein TLS (%1). Wählen Sie unter Optionen UDP oder TCP oder den TLS-Port der Telefonanlage.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Calling your phone (%1): pick it up.</source>
        <translation>Ihr Telefon (%1) wird angerufen: Nehmen Sie ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your phone (%1) is ringing: pick it up.</source>
        <translation>Ihr Telefon (%1) klingelt: Nehmen Sie ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting you to %1 (%2).</source>
        <translation>Sie werden mit %1 (%2) verbunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connecting you to %1.</source>
        <translation>Sie werden mit %1 verbunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your phone is calling %1 (%2).</source>
        <translation>Ihr Telefon ruft %1 (%2) an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your phone is calling %1.</source>
        <translation>Ihr Telefon ruft %1 an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s phone (%2) is ringing.</source>
        <translation>Das Telefon von %1 (%2) klingelt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone of %1 is ringing.</source>
        <translation>Das Telefon unter %1 klingelt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telvarin: %1</source>
        <translation>Telvarin: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extension %1: type it on your phone once the call is answered.</source>
        <translation>Durchwahl %1: Tippen Sie sie auf Ihrem Telefon ein, sobald abgenommen wurde.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The phone system stopped answering while your phone (%1) rang. Your phone may still ring: put it down if it does.</source>
        <translation>Die Telefonanlage antwortete nicht mehr, während Ihr Telefon (%1) klingelte. Ihr Telefon klingelt vielleicht noch: Falls ja, legen Sie auf.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The phone system&apos;s certificate is not trusted. Trust it only if this is the fingerprint your phone system&apos;s administrator gave you:
%1</source>
        <translation>Dem Zertifikat der Telefonanlage wird nicht vertraut. Vertrauen Sie ihm nur, wenn dies der Fingerabdruck ist, den Ihnen die Administration der Telefonanlage genannt hat:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The phone system&apos;s certificate is not trusted. Open Options, then Phone System…, and Test to see it and trust it.</source>
        <translation>Dem Zertifikat der Telefonanlage wird nicht vertraut. Öffnen Sie Optionen, dann Telefonanlage…, und klicken Sie auf Testen, um es zu sehen und ihm zu vertrauen.</translation>
    </message>
</context>
<context>
    <name>PhoneSystemForm</name>
    <message>
        <location filename="../src/phone/phone_system_form.cpp" line="+40"/>
        <source> Phone System</source>
        <translation> Telefonanlage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the account&apos;s number</source>
        <translation>die Nummer des Kontos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>as kept in the secret store</source>
        <translation>wie im Passwortspeicher</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My phone answers by itself</source>
        <translation>Mein Telefon nimmt selbst ab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfer (REFER)</source>
        <translation>Weitervermitteln (REFER)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect both calls (third-party control)</source>
        <translation>Beide Anrufe verbinden (Drittsteuerung)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your phone:</source>
        <translation>Ihr Telefon:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outbound proxy:</source>
        <translation>Ausgehender Proxy:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport:</source>
        <translation>Transport:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Let your phone ring:</source>
        <translation>Klingeln lassen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect the call:</source>
        <translation>Verbinden durch:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trust this certificate</source>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program calls your own phone on this account; when you pick it up, your phone calls the number.</source>
        <translation>Das Programm ruft über dieses Konto Ihr eigenes Telefon an; sobald Sie den Hörer abnehmen, wählt Ihr Telefon die Nummer.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+28"/>
        <source>Enter the password: the secret store keeps none for this account.</source>
        <translation>Geben Sie das Passwort ein: Der Passwortspeicher hat keines für dieses Konto.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>The phone system&apos;s settings were not changed.</source>
        <translation>Die Einstellungen der Telefonanlage wurden nicht geändert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saved, but the test found: %1</source>
        <translation>Gespeichert, aber der Test ergab: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht herausgegeben: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Asking the phone system…</source>
        <translation>Telefonanlage wird gefragt…</translation>
    </message>
</context>
<context>
    <name>PhoneTarget</name>
    <message>
        <location filename="../src/phone/phone_target.cpp" line="+10"/>
        <source>There is no number to dial.</source>
        <translation>Es gibt keine Nummer zum Wählen.</translation>
    </message>
</context>
<context>
    <name>PrintNotes</name>
    <message>
        <location filename="../src/editor/print_notes.cpp" line="+49"/>
        <source>the print support cannot be loaded: %1</source>
        <translation>die Druckunterstützung kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No printer is set up, so the notes cannot be printed. Set up a default printer and try again.</source>
        <translation>Es ist kein Drucker eingerichtet, daher können die Notizen nicht gedruckt werden. Richten Sie einen Standarddrucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The notes could not be sent to the printer.</source>
        <translation>Die Notizen konnten nicht an den Drucker gesendet werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The notes cannot be printed: Telvarin&apos;s print support (%1) is missing or damaged. Install Telvarin again to print.</source>
        <translation>Die Notizen können nicht gedruckt werden: Die Druckunterstützung von Telvarin (%1) fehlt oder ist beschädigt. Installieren Sie Telvarin neu, um zu drucken.</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <location filename="../src/platform/modules/program_module.cpp" line="+27"/>
        <source>%1 is in neither %2</source>
        <translation>%1 ist in keinem von %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has no %2</source>
        <translation>%1 enthält kein %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../src/startup/program_start.cpp" line="+13"/>
        <source>Nothing was dialled: &quot;%1&quot; is not a phone number (%2).</source>
        <translation>Es wurde nichts gewählt: „%1“ ist keine Telefonnummer (%2).</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>That contact is in the %1 data set, which is not the one in use.</source>
        <translation>Dieser Kontakt liegt im Datenbestand %1, der gerade nicht verwendet wird.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Nothing was dialled: the program is still starting.</source>
        <translation>Es wurde nichts gewählt: Das Programm startet noch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another start of the program has not finished.</source>
        <translation>ein anderer Start des Programms ist noch nicht beendet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was dialled: another call is being dialled.</source>
        <translation>Es wurde nichts gewählt: Ein anderer Anruf wird gerade gewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was dialled: the running copy refused the number.</source>
        <translation>Es wurde nichts gewählt: Die laufende Instanz hat die Nummer abgelehnt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing was dialled: the running copy did not answer.</source>
        <translation>Es wurde nichts gewählt: Die laufende Instanz hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The contact was not opened; nothing saved was changed.</source>
        <translation>Der Kontakt wurde nicht geöffnet; nichts Gespeichertes wurde geändert.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>When the program last ended, a contact could not be saved. What was typed is kept in %1.</source>
        <translation>Als das Programm zuletzt beendet wurde, konnte ein Kontakt nicht gespeichert werden. Was eingegeben war, liegt in %1.</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <location filename="../src/options/help_tables.cpp" line="+37"/>
        <location line="+55"/>
        <location line="+111"/>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Shows help for the item the mouse is over.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Zeigt Hilfe zum Element unter dem Mauszeiger.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the number and email for the contact that the mouse is over plus the start of any notes.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Zeigt Nummer und E-Mail des Kontakts unter dem Mauszeiger und den Anfang seiner Notizen.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+52"/>
        <source>Contact Name</source>
        <translation>Kontaktname</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Click to add or edit a contact.<byte value="xd"/>
<byte value="xd"/>
Drag to move or delete.<byte value="xd"/>
<byte value="xd"/>
Right Drag to copy.</source>
        <translation>Klicken, um einen Kontakt anzulegen oder zu bearbeiten.<byte value="xd"/>
<byte value="xd"/>
Ziehen, um ihn zu verschieben oder zu löschen.<byte value="xd"/>
<byte value="xd"/>
Mit der rechten Maustaste ziehen, um ihn zu kopieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click to add or edit a contact.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Klicken, um einen Kontakt anzulegen oder zu bearbeiten.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to name or re-name group.<byte value="xd"/>
<byte value="xd"/>
Drag to trash to delete all contacts in group.<byte value="xd"/>
Drag to another group name to switch columns.<byte value="xd"/>
<byte value="xd"/>
Right click to change group.<byte value="xd"/>
<byte value="xd"/>
There are 100 groups. You can display any three at one time.</source>
        <translation>Klicken: Gruppe (um)benennen.<byte value="xd"/>
<byte value="xd"/>
In den Papierkorb ziehen: alle Kontakte der Gruppe löschen.<byte value="xd"/>
Auf anderen Gruppennamen ziehen: Spalten tauschen.<byte value="xd"/>
<byte value="xd"/>
Rechtsklick: Gruppe wechseln.<byte value="xd"/>
<byte value="xd"/>
100 Gruppen, drei davon sichtbar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+57"/>
        <location line="+2"/>
        <source>Dial Button</source>
        <translation>Schaltfläche Wählen</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Lift the handset and click here to dial this contact.</source>
        <translation>Hörer abnehmen und hier klicken, um diesen Kontakt anzurufen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <location line="+2"/>
        <source>Email Button</source>
        <translation>Schaltfläche E-Mail</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Start an email to this contact.</source>
        <translation>Eine E-Mail an diesen Kontakt schreiben.</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+74"/>
        <source>Trash Area</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Drag contacts or groups here to delete.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Kontakte oder Gruppen zum Löschen hierher ziehen.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name Search</source>
        <translation>Namenssuche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to search for a contact name.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Space Bar.<byte value="xd"/>
Also Ctrl+F or Alt+F.</source>
        <translation>Klicken, um nach einem Kontaktnamen zu suchen.<byte value="xd"/>
<byte value="xd"/>
Tastenkürzel = Leertaste.<byte value="xd"/>
Auch Strg+F oder Alt+S.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number/Address Change</source>
        <translation>Nummer/Adresse ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If a number or address changes and it is listed more than once in the program, change it here to update all entries.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Ctrl+G or Alt+N.</source>
        <translation>Ändert sich eine Nummer oder Adresse, die mehrfach im Programm steht, ändern Sie sie hier, um alle Einträge anzupassen.<byte value="xd"/>
<byte value="xd"/>
Tastenkürzel = Strg+G oder Alt+N.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a hot key or screen edge button to activate.<byte value="xd"/>
<byte value="xd"/>
Set auto-minimize and select modem comport.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Ctrl+O or Alt+O.</source>
        <translation>Eine Taste oder einen Bildschirmrand zum Aufrufen wählen.<byte value="xd"/>
<byte value="xd"/>
Automatisches Minimieren und den COM-Anschluss des Modems einstellen.<byte value="xd"/>
<byte value="xd"/>
Tastenkürzel = Strg+O oder Alt+O.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrades</source>
        <translation>Updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to check you have the latest version.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Alt+U.</source>
        <translation>Hier klicken, um zu prüfen, ob Sie die neueste Version haben.<byte value="xd"/>
<byte value="xd"/>
Tastenkürzel = Alt+U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Click a name slot to add a contact.<byte value="xd"/>
<byte value="xd"/>
Tray menu, Import: contacts from a vCard or CSV file.<byte value="xd"/>
<byte value="xd"/>
Options: a function key or screen edge that brings this window up, and the modem port or the phone system to dial through.</source>
        <translation>Klicken Sie auf einen Platz, um einen Kontakt anzulegen.<byte value="xd"/>
<byte value="xd"/>
Menü im Systemabschnitt, Importieren: Kontakte aus einer vCard- oder CSV-Datei.<byte value="xd"/>
<byte value="xd"/>
Optionen: Funktionstaste oder Bildschirmrand zum Öffnen, Modem oder Telefonanlage zum Wählen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click a name slot to add a contact.<byte value="xd"/>
<byte value="xd"/>
Tray menu, Import: contacts from a vCard or CSV file.<byte value="xd"/>
<byte value="xd"/>
A keyboard shortcut of the desktop that runs telvarin --toggle brings this window up.<byte value="xd"/>
<byte value="xd"/>
Options: the modem or the phone system to dial through.</source>
        <translation>Klicken Sie auf einen Platz, um einen Kontakt anzulegen.<byte value="xd"/>
<byte value="xd"/>
Menü im Systemabschnitt, Importieren: vCard- oder CSV-Datei.<byte value="xd"/>
<byte value="xd"/>
Ein Tastenkürzel der Arbeitsumgebung für telvarin --toggle öffnet dieses Fenster.<byte value="xd"/>
<byte value="xd"/>
Optionen: Modem oder Telefonanlage zum Wählen.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click here: the phone system rings your own phone first. Pick it up, and it calls this contact.</source>
        <translation>Hier klicken: Die Telefonanlage ruft zuerst Ihr eigenes Telefon an. Nehmen Sie ab, dann ruft sie diesen Kontakt an.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+46"/>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Arrows, Home, End, Page Up/Down: move.<byte value="xd"/>
Enter or F2: add or edit.<byte value="xd"/>
Ctrl+D: dial.  Ctrl+E: email.<byte value="xd"/>
Ctrl+C: copy.  Delete: delete.<byte value="xd"/>
Ctrl+Shift+Arrow: move the contact.<byte value="xd"/>
Space: name search.</source>
        <translation>Pfeile, Pos1, Ende, Bild auf/ab: bewegen.<byte value="xd"/>
Eingabe oder F2: anlegen/bearbeiten.<byte value="xd"/>
Strg+D: wählen.  Strg+E: E-Mail.<byte value="xd"/>
Strg+C: kopieren.  Entf: löschen.<byte value="xd"/>
Strg+Umschalt+Pfeil: Kontakt verschieben.<byte value="xd"/>
Leertaste: Namenssuche.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Shows help for the item the mouse is over.<byte value="xd"/>
<byte value="xd"/>
After entering the contact details below, you can dial or email from here and keep notes.<byte value="xd"/>
<byte value="xd"/>
The number and email you enter below are the ones you can use directly from the main window.<byte value="xd"/>
<byte value="xd"/>
You can enter other numbers in the slots on the right and dial or email them from here.</source>
        <translation>Zeigt Hilfe zum Element unter dem Mauszeiger.<byte value="xd"/>
<byte value="xd"/>
Mit den Kontaktdaten unten können Sie von hier wählen, E-Mails schreiben und Notizen führen.<byte value="xd"/>
<byte value="xd"/>
Nummer und E-Mail von unten gelten auch im Hauptfenster.<byte value="xd"/>
<byte value="xd"/>
Weitere Nummern und Adressen tragen Sie rechts ein; auch sie erreichen Sie von hier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter or edit the contact name here.<byte value="xd"/>
<byte value="xd"/>
The contact name is what is shown in the main window.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Geben Sie hier den Kontaktnamen ein oder ändern Sie ihn.<byte value="xd"/>
<byte value="xd"/>
Der Kontaktname wird im Hauptfenster angezeigt.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers can be formatted with spaces,dashes or brackets<byte value="xd"/>
<byte value="xd"/>
International dialing codes must be entered in full, ie 001 not +1<byte value="xd"/>
<byte value="xd"/>
If you need a delay to get an outside line, use one or more commas - One comma = 2 seconds approx.<byte value="xd"/>
<byte value="xd"/>
Examples<byte value="xd"/>
9,234 234 2345<byte value="xd"/>
(234) 234 2345<byte value="xd"/>
234-234-2345</source>
        <translation>Erlaubt sind Leerzeichen, Bindestriche und Klammern.<byte value="xd"/>
<byte value="xd"/>
Auslandsvorwahl ganz eingeben: 001, nicht +1.<byte value="xd"/>
<byte value="xd"/>
Pause für die Amtsleitung: ein Komma je etwa 2 Sekunden.<byte value="xd"/>
<byte value="xd"/>
Beispiele<byte value="xd"/>
0,030 1234 5678<byte value="xd"/>
(030) 1234 5678<byte value="xd"/>
030-1234-5678</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the contact has an email address, enter it here.</source>
        <translation>Hat der Kontakt eine E-Mail-Adresse, geben Sie sie hier ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start an email to this email address.</source>
        <translation>Eine E-Mail an diese Adresse schreiben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lift the handset and click here to dial.</source>
        <translation>Hörer abnehmen und hier klicken, um zu wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lift the handset and click here to dial this number.</source>
        <translation>Hörer abnehmen und hier klicken, um diese Nummer zu wählen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight Color</source>
        <translation>Markierungsfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select color to highlight the contact name on the main window.</source>
        <translation>Farbe wählen, mit der der Kontaktname im Hauptfenster markiert wird.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freehand Notes</source>
        <translation>Freie Notizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep any information you need about the contact here.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Hier können Sie alles notieren, was Sie zum Kontakt brauchen.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional Contacts</source>
        <translation>Weitere Kontakte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to add or edit.<byte value="xd"/>
<byte value="xd"/>
Drag to move or delete.<byte value="xd"/>
<byte value="xd"/>
You can use these slots for other numbers for the main contact.<byte value="xd"/>
<byte value="xd"/>
You can also add numbers that you might want to call while keeping notes on this contact.<byte value="xd"/>
<byte value="xd"/>
To move or copy to another main contact screen, use right click menu.</source>
        <translation>Klicken: anlegen oder bearbeiten.<byte value="xd"/>
<byte value="xd"/>
Ziehen: verschieben oder löschen.<byte value="xd"/>
<byte value="xd"/>
Hier stehen weitere Nummern des Kontakts.<byte value="xd"/>
<byte value="xd"/>
Auch für Nummern, die Sie beim Notieren zu diesem Kontakt anrufen.<byte value="xd"/>
<byte value="xd"/>
Zum Verschieben oder Kopieren zu einem anderen Kontakt: Rechtsklick-Menü.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrows, Home, End, Page Up/Down: move.<byte value="xd"/>
Enter or F2: add or edit.<byte value="xd"/>
Ctrl+D: dial.  Ctrl+E: email.<byte value="xd"/>
Ctrl+X: cut.  Ctrl+C: copy.  Ctrl+V: paste.<byte value="xd"/>
Delete: delete.  Menu: the menu.<byte value="xd"/>
Ctrl+Shift+Up/Down: move the entry.</source>
        <translation>Pfeile, Pos1, Ende, Bild auf/ab: bewegen.<byte value="xd"/>
Eingabe oder F2: anlegen/bearbeiten.<byte value="xd"/>
Strg+D: wählen.  Strg+E: E-Mail.<byte value="xd"/>
Strg+X: ausschneiden.  Strg+C: kopieren.  Strg+V: einfügen.<byte value="xd"/>
Entf: löschen.  Menütaste: das Menü.<byte value="xd"/>
Strg+Umschalt+Auf/Ab: Eintrag verschieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional Numbers</source>
        <translation>Weitere Nummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the number and email for the additional contact that the mouse is over.<byte value="xd"/>
<byte value="xd"/>
You can also click here to save and exit.</source>
        <translation>Zeigt Nummer und E-Mail des weiteren Eintrags unter dem Mauszeiger.<byte value="xd"/>
<byte value="xd"/>
Ein Klick hier speichert auch und schließt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drop additional numbers here to delete.<byte value="xd"/>
<byte value="xd"/>
You can also click here to save and exit.</source>
        <translation>Weitere Nummern zum Löschen hier ablegen.<byte value="xd"/>
<byte value="xd"/>
Ein Klick hier speichert auch und schließt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit Button</source>
        <translation>Schaltfläche Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and exit to main window.<byte value="xd"/>
<byte value="xd"/>
You can also save and exit by clicking in the trash area or the top right number display box.</source>
        <translation>Speichern und zum Hauptfenster zurückkehren.<byte value="xd"/>
<byte value="xd"/>
Das geht auch mit einem Klick in den Papierkorb oder in das Nummernfeld oben rechts.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the Notes</source>
        <translation>Notizen drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the left hand side of the button to print in portrait.<byte value="xd"/>
<byte value="xd"/>
Click the right hand side of the button to print in landscape.</source>
        <translation>Links auf die Schaltfläche klicken, um im Hochformat zu drucken.<byte value="xd"/>
<byte value="xd"/>
Rechts klicken, um im Querformat zu drucken.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The common data is on a %1 mount: two machines cannot be kept from writing it at once.</source>
        <translation>Die gemeinsamen Daten liegen auf einem %1-Laufwerk: Es kann nicht verhindern, dass zwei Rechner gleichzeitig darin schreiben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The private data is on a %1 mount: two machines cannot be kept from writing it at once.</source>
        <translation>Die privaten Daten liegen auf einem %1-Laufwerk: Es kann nicht verhindern, dass zwei Rechner gleichzeitig darin schreiben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
Not available on this Wayland desktop: set a keyboard shortcut in the desktop&apos;s settings that runs telvarin --toggle instead.</source>
        <translation><byte value="xd"/>
Auf dieser Wayland-Arbeitsumgebung nicht verfügbar: Legen Sie stattdessen in den Einstellungen der Arbeitsumgebung ein Tastenkürzel an, das telvarin --toggle ausführt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source><byte value="xd"/>
<byte value="xd"/>
This desktop shows no tray, so the program waits on the task bar instead. A tray extension (on GNOME: AppIndicator and KStatusNotifierItem Support) brings its icon back.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Diese Arbeitsoberfläche zeigt keinen Systemabschnitt, daher wartet das Programm stattdessen in der Taskleiste. Eine Erweiterung für den Systemabschnitt (unter GNOME: AppIndicator and KStatusNotifierItem Support) bringt sein Symbol zurück.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Shows help for the item that the mouse is over.</source>
        <translation>Zeigt Hilfe zum Element unter dem Mauszeiger.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When quick help is turned off, the help area on the main window becomes an easy hit minimize button.</source>
        <translation>Ist die Kurzhilfe aus, wird der Hilfebereich im Hauptfenster zu einer großen Schaltfläche zum Minimieren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-Minimize</source>
        <translation>Automatisch minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select this option to have the program minimize automatically whenever you dial a number or start an email from the main window.</source>
        <translation>Mit dieser Option minimiert sich das Programm von selbst, sobald Sie im Hauptfenster eine Nummer wählen oder eine E-Mail beginnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function Key Activation</source>
        <translation>Aufruf per Funktionstaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can activate the program by function key.<byte value="xd"/>
<byte value="xd"/>
Choose a key that you do not regularly use in other programs.</source>
        <translation>Sie können das Programm mit einer Funktionstaste aufrufen.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie eine Taste, die Sie in anderen Programmen selten brauchen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Edge Button</source>
        <translation>Bildschirmrand-Schaltfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When you want to use the program, you can bring it to the foreground by clicking its icon in the task bar or by using the desktop&apos;s keys for switching windows (Alt+Tab on most desktops).<byte value="xd"/>
<byte value="xd"/>
For a faster method, select one or more of these buttons and an activation button will appear under the mouse whenever you touch the selected screen edge(s).<byte value="xd"/>
</source>
        <translation>Sie holen das Programm in den Vordergrund, indem Sie auf sein Symbol in der Taskleiste klicken oder die Tasten der Arbeitsumgebung zum Fensterwechsel verwenden (meist Alt+Tab).<byte value="xd"/>
<byte value="xd"/>
Schneller geht es, wenn Sie einen oder mehrere dieser Ränder wählen: Sobald die Maus einen gewählten Bildschirmrand berührt, erscheint dort eine Schaltfläche zum Aufrufen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Contact Data Location</source>
        <translation>Speicherort der Kontakte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each user has his own private contact data which no other user can access.<byte value="xd"/>
<byte value="xd"/>
Users with administrator privileges also have access to a common set of contact data.<byte value="xd"/>
<byte value="xd"/>
The common data is shared only by administrator users. It is not available to limited users.<byte value="xd"/>
<byte value="xd"/>
For backing up purposes, the comon data is stored in the folder<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The private data is stored in the folder<byte value="xd"/>
%2</source>
        <translation>Jeder Benutzer hat eigene, private Kontakte, auf die kein anderer Benutzer zugreifen kann.<byte value="xd"/>
<byte value="xd"/>
Benutzer mit Administratorrechten haben außerdem Zugriff auf einen gemeinsamen Datenbestand.<byte value="xd"/>
<byte value="xd"/>
Den gemeinsamen Datenbestand teilen nur Administratoren; eingeschränkten Benutzern steht er nicht zur Verfügung.<byte value="xd"/>
<byte value="xd"/>
Für die Datensicherung: Der gemeinsame Datenbestand liegt im Ordner<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Der private Datenbestand liegt im Ordner<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start with the Desktop</source>
        <translation>Mit der Sitzung starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When this is pressed, the program starts hidden in the tray each time you log in to the desktop.<byte value="xd"/>
<byte value="xd"/>
The same as telvarin --autostart on or off on the command line.</source>
        <translation>Ist dies gedrückt, startet das Programm bei jeder Anmeldung verborgen im Systemabschnitt.<byte value="xd"/>
<byte value="xd"/>
Dasselbe wie telvarin --autostart on oder off auf der Befehlszeile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers Of</source>
        <translation>Nummern aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The country whose numbers you write without a country code: 020 7946 0018 written in the United Kingdom is +44 20 7946 0018.<byte value="xd"/>
<byte value="xd"/>
The search finds a number however it is stored, and a number written with a leading + is dialled through the international prefix.</source>
        <translation>Das Land der Nummern, die Sie ohne Landesvorwahl schreiben: 020 7946 0018, im Vereinigten Königreich geschrieben, ist +44 20 7946 0018.<byte value="xd"/>
<byte value="xd"/>
Die Suche findet eine Nummer, wie auch immer sie gespeichert ist, und eine Nummer mit führendem + wird über die internationale Vorwahl gewählt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dial Through</source>
        <translation>Wählen über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dial buttons dial through the modem on a serial port, or through your office phone system (SIP).<byte value="xd"/>
<byte value="xd"/>
Through the phone system, the program first rings your own phone; when you pick it up, your phone calls the number.<byte value="xd"/>
<byte value="xd"/>
Phone System… sets up the account, your phone and the password, and tests them. The same as telvarin --phone-setup, --phone-test and --phone-off on the command line.</source>
        <translation>Die Schaltflächen Wählen nutzen das Modem an einem seriellen Anschluss oder die Telefonanlage Ihres Büros (SIP).<byte value="xd"/>
<byte value="xd"/>
Über die Telefonanlage ruft das Programm zuerst Ihr eigenes Telefon an; sobald Sie den Hörer abnehmen, wählt Ihr Telefon die Nummer.<byte value="xd"/>
<byte value="xd"/>
Telefonanlage… richtet das Konto, Ihr Telefon und das Passwort ein und testet sie. Dasselbe wie telvarin --phone-setup, --phone-test und --phone-off auf der Befehlszeile.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Office Directory</source>
        <translation>Firmenverzeichnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search also finds your colleagues in the company&apos;s directory (LDAP), after your own contacts: with their numbers and email, to dial, to mail or to copy into a group.<byte value="xd"/>
<byte value="xd"/>
Office Directory… sets up the server, the search base and the attributes, and a bind name with its password, and tests them. The same as telvarin --directory-setup, --directory-test and --directory-off on the command line.</source>
        <translation>Die Suche findet nach Ihren eigenen Kontakten auch Ihre Kolleginnen und Kollegen im Verzeichnis der Firma (LDAP): mit Nummern und E-Mail, zum Wählen, zum Schreiben oder zum Kopieren in eine Gruppe.<byte value="xd"/>
<byte value="xd"/>
Firmenverzeichnis… richtet Server, Suchbasis und Attribute sowie einen Anmeldenamen mit Passwort ein und testet sie. Dasselbe wie telvarin --directory-setup, --directory-test und --directory-off auf der Befehlszeile.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telephone Modem Com Port</source>
        <translation>COM-Anschluss des Modems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you have one telephone line connected to your PC, leave auto-find selected.<byte value="xd"/>
<byte value="xd"/>
If you have more than one line, auto-find will dial out on the modem connected to the lowest com port number. <byte value="xd"/>
<byte value="xd"/>
If that is not the modem you want to dial out on, select the com port for the modem you want to use.</source>
        <translation>Ist nur eine Telefonleitung an Ihren PC angeschlossen, lassen Sie „Automatisch“ gewählt.<byte value="xd"/>
<byte value="xd"/>
Bei mehreren Leitungen wählt „Automatisch“ über das Modem am COM-Anschluss mit der niedrigsten Nummer. <byte value="xd"/>
<byte value="xd"/>
Ist das nicht das gewünschte Modem, wählen Sie den COM-Anschluss des Modems, das Sie verwenden möchten.</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedForm</name>
    <message>
        <location filename="../src/recovery/recently_deleted_form.cpp" line="+46"/>
        <source>%1 - Recently deleted</source>
        <translation>%1 - Kürzlich gelöscht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search names, numbers and groups</source>
        <translation>Namen, Nummern und Gruppen suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recently deleted contacts</source>
        <translation>Kürzlich gelöschte Kontakte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore all of this action</source>
        <translation>Alles aus diesem Vorgang wiederherstellen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deleted contacts and snapshots</source>
        <translation>Gelöschte Kontakte und Schnappschüsse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted contacts</source>
        <translation>Gelöschte Kontakte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>What was not put back is still listed here.</source>
        <translation>Was nicht zurückgelegt wurde, steht weiter hier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recently deleted…</source>
        <translation>Kürzlich gelöscht…</translation>
    </message>
</context>
<context>
    <name>Restoring</name>
    <message>
        <location filename="../src/recovery/restoring.cpp" line="+156"/>
        <source>the unnamed group %1</source>
        <translation>die unbenannte Gruppe %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the group &quot;%1&quot;</source>
        <translation>die Gruppe „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; was not undone: it was changed since, in row %2 of %3, and that change is kept. The earlier version stays in &quot;Recently deleted…&quot;.</source>
        <translation>„%1“ wurde nicht rückgängig gemacht: Der Kontakt wurde seither geändert, in Zeile %2 von %3, und diese Änderung bleibt. Die frühere Fassung bleibt unter „Kürzlich gelöscht…“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; was not restored: %2 has no empty row. It stays in &quot;Recently deleted…&quot;.</source>
        <translation>„%1“ wurde nicht wiederhergestellt: %2 hat keine freie Zeile. Der Kontakt bleibt unter „Kürzlich gelöscht…“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is back in row %2 of %3.</source>
        <translation>„%1“ ist wieder in Zeile %2 von %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; went to row %2 of %3: its own row %4 is taken.</source>
        <translation>„%1“ kam in Zeile %2 von %3: Die eigene Zeile %4 ist belegt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing was restored: another copy of the program restored it already.</source>
        <translation>Es wurde nichts wiederhergestellt: Eine andere Instanz des Programms hat es bereits wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <location filename="../src/store/save_failure.cpp" line="+20"/>
        <source>Another copy of the program, or another user&apos;s program, is working on the contacts just now. Try again in a moment.</source>
        <translation>Eine andere Instanz des Programms oder das Programm eines anderen Benutzers bearbeitet gerade die Kontakte. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another copy of the program, or another program of %1&apos;s, is working on the contacts just now. Try again in a moment.</source>
        <translation>Eine andere Instanz des Programms oder ein anderes Programm von %1 bearbeitet gerade die Kontakte. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a link, which the program does not follow.</source>
        <translation>%1 ist ein Link, dem das Programm nicht folgt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a folder, where the program keeps a file.</source>
        <translation>%1 ist ein Ordner, wo das Programm eine Datei ablegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a plain file, which the program does not read or write.</source>
        <translation>%1 ist keine normale Datei; solche Dateien liest und schreibt das Programm nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than the program ever makes it, and was not read.</source>
        <translation>%1 ist größer, als das Programm diese Datei je anlegt, und wurde nicht gelesen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>SavePlace</name>
    <message>
        <location filename="../src/editor/save_place.cpp" line="+104"/>
        <source>the unnamed group %1</source>
        <translation>die unbenannte Gruppe %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the group &quot;%1&quot;</source>
        <translation>die Gruppe „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>row %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <location filename="../src/platform/desktop/secret_store.h" line="+44"/>
        <source>No secret store is running: install and start GNOME Keyring or KWallet, or log in to a desktop that starts one.</source>
        <translation>Es läuft kein Passwortspeicher: Installieren und starten Sie GNOME Keyring oder KWallet, oder melden Sie sich an einer Arbeitsumgebung an, die einen startet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password was not saved: the keyring was not unlocked</source>
        <translation>Das Passwort wurde nicht gespeichert: der Schlüsselbund wurde nicht entsperrt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password was not read: the keyring was not unlocked</source>
        <translation>Das Passwort wurde nicht gelesen: der Schlüsselbund wurde nicht entsperrt</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/store/session.cpp" line="+158"/>
        <source>The disk that holds the common data set in %1 is full.

The common data set is shown, but nothing can be saved to it until space is freed on that disk. Your choice of data set is kept.</source>
        <translation>Der Datenträger mit dem gemeinsamen Datenbestand in %1 ist voll.

Der gemeinsame Datenbestand wird angezeigt, aber es kann nichts darin gespeichert werden, bis auf dem Datenträger Platz frei wird. Ihre Wahl des Datenbestands bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The common data set in %1 cannot be written with your rights, so your private data set is used instead.

</source>
        <translation>In den gemeinsamen Datenbestand in %1 können Sie mit Ihren Rechten nicht schreiben, daher wird stattdessen Ihr privater Datenbestand verwendet.

</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The common data set in %1 cannot be written with your rights. Nothing was done, to it or to your private data set.

</source>
        <translation>In den gemeinsamen Datenbestand in %1 können Sie mit Ihren Rechten nicht schreiben. Weder an ihm noch an Ihrem privaten Datenbestand wurde etwas getan.

</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 belongs to %2, and only its owner may write it. It opens to the whole group the next time %2 starts the program on the common data set. Or ask whoever looks after this computer to let the group write it.</source>
        <translation>%1 gehört %2, und nur der Eigentümer darf hineinschreiben. Es wird für die ganze Gruppe freigegeben, sobald %2 das Programm das nächste Mal mit dem gemeinsamen Datenbestand startet. Oder bitten Sie die Betreuung dieses Computers, der Gruppe Schreibrechte zu geben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ask whoever looks after this computer to let you write that folder and its files (for example by adding you to its group).</source>
        <translation>Bitten Sie die Betreuung dieses Computers, Ihnen Schreibrechte für diesen Ordner und seine Dateien zu geben (etwa indem Sie seiner Gruppe hinzugefügt werden).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was planted in the common folder where the program keeps a file: %2. Ask whoever looks after this computer to remove it.</source>
        <translation>%1 wurde im gemeinsamen Ordner dort abgelegt, wo das Programm eine Datei führt: %2. Bitten Sie die Person, die diesen Computer betreut, es zu entfernen.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/store/settings.cpp" line="+28"/>
        <source>The settings file %1 was not used: %2.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht verwendet: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It was set aside as %1.</source>
        <translation> Sie wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> The program starts with its default settings.</source>
        <translation> Das Programm startet mit den Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../src/options/settings_form.cpp" line="+68"/>
        <source> Options</source>
        <translation> Optionen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Quick Help......................................</source>
        <extracomment>The dots run on to the buttons and are cut off there; keep plenty of them.</extracomment>
        <translation>Kurzhilfe.......................................</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimize after dialing.....................</source>
        <extracomment>The dots run on to the buttons and are cut off there; keep plenty of them.</extracomment>
        <translation>Nach dem Wählen minimieren.............</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Activation - By Function Key </source>
        <translation>Aufruf - per Funktionstaste </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Contact Data Location</source>
        <translation>Speicherort der Kontakte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator User&apos;s Common Data</source>
        <translation>Gemeinsame Daten der Administratoren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modem Port </source>
        <translation>Modemanschluss </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-Find</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize after dialing</source>
        <translation>Nach dem Wählen minimieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation by function key</source>
        <translation>Aufruf per Funktionstaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact data location</source>
        <translation>Speicherort der Kontakte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem port</source>
        <translation>Modemanschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Dial through</source>
        <translation>Wählen über</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Activation by screen edge button</source>
        <translation>Aufruf per Bildschirmrand</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Actvation - By Screen Edge Button</source>
        <extracomment>The English caption is spelled so on purpose, as the program has always shown it; translate it as &quot;Activation - By Screen Edge Button&quot;.</extracomment>
        <translation>Aufruf - per Bildschirmrand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start with the desktop session</source>
        <translation>Mit der Sitzung starten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the modem</source>
        <translation>das Modem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the phone system</source>
        <translation>die Telefonanlage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phone System…</source>
        <translation>Telefonanlage…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Numbers of</source>
        <translation>Nummern aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the desktop&apos;s country (none)</source>
        <translation>dem Land des Desktops (keines)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the desktop&apos;s country (%1)</source>
        <translation>dem Land des Desktops (%1)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Numbers are read as before.</source>
        <translation>Nummern werden wie bisher gelesen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Office Directory…</source>
        <translation>Firmenverzeichnis…</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The Dial buttons go on dialling as before.</source>
        <translation>Die Schaltflächen Wählen arbeiten weiter wie bisher.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1&apos;s Private Data</source>
        <translation>Private Daten von %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The setting is used until the program ends, but the next start will not have it.</source>
        <translation>Die Einstellung gilt, bis das Programm endet, beim nächsten Start aber nicht mehr.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>This desktop&apos;s keyboard settings cannot be set from here. Set a shortcut there for %1 that runs:
%2</source>
        <translation>Die Tastenkürzel dieser Arbeitsumgebung lassen sich von hier nicht einstellen. Legen Sie dort ein Tastenkürzel für %1 an, das Folgendes ausführt:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop&apos;s keyboard settings could not be changed. Set a shortcut there for %1 that runs:
%2</source>
        <translation>Die Tastenkürzel der Arbeitsumgebung konnten nicht geändert werden. Legen Sie dort ein Tastenkürzel für %1 an, das Folgendes ausführt:
%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The start with the desktop session could not be changed: %1</source>
        <translation>Der Start mit der Sitzung konnte nicht geändert werden: %1</translation>
    </message>
</context>
<context>
    <name>SharedFolderWarning</name>
    <message>
        <location filename="../src/store/shared_folder_warning.cpp" line="+17"/>
        <source>%1 is on a %2 mount, which cannot keep two machines from writing it at once: use it from one machine at a time.</source>
        <translation>%1 liegt auf einem %2-Laufwerk, das nicht verhindern kann, dass zwei Rechner gleichzeitig darin schreiben: benutzen Sie es immer nur von einem Rechner aus.</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <location filename="../src/recovery/snapshots.cpp" line="+216"/>
        <source>&quot;%1&quot; is not a snapshot&apos;s name: give its day as yyyy-mm-dd.</source>
        <translation>„%1“ ist kein Name eines Schnappschusses: Geben Sie den Tag als jjjj-mm-tt an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no snapshot of %1 in %2.%3</source>
        <translation>Es gibt keinen Schnappschuss vom %1 in %2.%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> There are none yet.</source>
        <translation> Es gibt noch keine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> There are: %1.</source>
        <translation> Vorhanden sind: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The snapshot %1 was not restored: its file %2 cannot be used (%3). Nothing was changed.</source>
        <translation>Der Schnappschuss %1 wurde nicht wiederhergestellt: Seine Datei %2 ist nicht verwendbar (%3). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The snapshot %1 was not restored; nothing was changed.</source>
        <translation>Der Schnappschuss %1 wurde nicht wiederhergestellt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The snapshot was not restored completely; the files as they were before are kept in the snapshot %1.</source>
        <translation>Der Schnappschuss wurde nicht vollständig wiederhergestellt; die Dateien im vorigen Zustand liegen im Schnappschuss %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The files of %1 are back. The files as they were before are kept in the snapshot %2.</source>
        <translation>Die Dateien vom %1 sind zurück. Die Dateien im vorigen Zustand liegen im Schnappschuss %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Today&apos;s snapshot of the contacts in %1 was not taken; your changes are saved as always.</source>
        <translation>Der heutige Schnappschuss der Kontakte in %1 wurde nicht angelegt; Ihre Änderungen werden wie immer gespeichert.</translation>
    </message>
</context>
<context>
    <name>SnapshotsPage</name>
    <message>
        <location filename="../src/recovery/snapshots_page.cpp" line="+31"/>
        <source>%1, %2 (before a restore)</source>
        <translation>%1, %2 (vor einer Wiederherstellung)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Daily snapshots</source>
        <translation>Tägliche Schnappschüsse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Put the contacts of %1 back in place of all the contacts of now?

The contacts of now are kept as one more snapshot first.</source>
        <translation>Die Kontakte vom %1 anstelle aller jetzigen Kontakte wiederherstellen?

Die jetzigen Kontakte werden vorher als weiterer Schnappschuss aufbewahrt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The list shows the snapshots as they are now.</source>
        <translation>Die Liste zeigt die Schnappschüsse, wie sie jetzt sind.</translation>
    </message>
</context>
<context>
    <name>SyncAnswers</name>
    <message>
        <location filename="../src/startup/sync_answers.cpp" line="+77"/>
        <source>To remove them here too, run: %1</source>
        <translation>Um sie auch hier zu entfernen, führen Sie aus: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No password was given on standard input.</source>
        <translation>Auf der Standardeingabe wurde kein Passwort übergeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>SyncForm</name>
    <message>
        <location filename="../src/sync/sync_form.cpp" line="+22"/>
        <source>The server&apos;s certificate is not trusted. Trust it only if this is the fingerprint your server&apos;s administrator gave you:
%1</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut. Vertrauen Sie ihm nur, wenn dies der Fingerabdruck ist, den Ihnen die Administration des Servers genannt hat:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wrong user name or password.</source>
        <translation>Falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This address is not an address book.</source>
        <translation>Diese Adresse ist kein Adressbuch.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+229"/>
        <source>(kept in the secret store)</source>
        <translation>(im Passwortspeicher)</translation>
    </message>
    <message>
        <location line="-228"/>
        <location filename="../src/sync/sync_settings.cpp" line="+99"/>
        <source>Private contacts</source>
        <translation>Private Kontakte</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/sync/sync_settings.cpp" line="-1"/>
        <source>Common contacts</source>
        <translation>Gemeinsame Kontakte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps in step</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address book:</source>
        <translation>Adressbuch:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keeps in step:</source>
        <translation>Abgleichen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No test yet</source>
        <translation>Noch nicht getestet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trust this certificate</source>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Enter the user name.</source>
        <translation>Geben Sie den Benutzernamen ein.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht herausgegeben: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Testing…</source>
        <translation>Wird getestet…</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The address book answers: the settings work.</source>
        <translation>Das Adressbuch antwortet: Die Einstellungen funktionieren.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enter the password.</source>
        <translation>Geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The settings could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>No pass yet</source>
        <translation>Noch kein Durchgang</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pass</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
</context>
<context>
    <name>SyncMenu</name>
    <message>
        <location filename="../src/sync/sync_menu.cpp" line="+8"/>
        <source>Sync…</source>
        <translation>Abgleich…</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <location filename="../src/sync/sync_module.cpp" line="+18"/>
        <source>the sync support cannot be loaded: %1</source>
        <translation>die Abgleich-Unterstützung kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Telvarin&apos;s sync support (%1) is missing or damaged. Install Telvarin again to sync.</source>
        <translation>Die Abgleich-Unterstützung von Telvarin (%1) fehlt oder ist beschädigt. Installieren Sie Telvarin neu, um abzugleichen.</translation>
    </message>
</context>
<context>
    <name>SyncPass</name>
    <message>
        <location filename="../src/sync/sync_pass.cpp" line="+316"/>
        <source>%1: changed on both sides; no empty slot for the server&apos;s version</source>
        <translation>%1: auf beiden Seiten geändert; kein freier Platz für die Fassung des Servers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the server&apos;s version is in group %2 slot %3, yours in group %4 slot %5</source>
        <translation>%1: die Fassung des Servers steht in Gruppe %2, Platz %3, Ihre in Gruppe %4, Platz %5</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>Changed on both sides, both versions kept:</source>
        <translation>Auf beiden Seiten geändert, beide Fassungen behalten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown cut (the server keeps them whole until you edit them):</source>
        <translation>Gekürzt angezeigt (der Server behält sie vollständig, bis Sie sie bearbeiten):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No room for:</source>
        <translation>Kein Platz für:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address book no longer holds %1 of the %2 contacts here; none of them were removed.</source>
        <translation>Das Adressbuch enthält %1 der %2 Kontakte hier nicht mehr; keiner davon wurde entfernt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pass did not finish: %1</source>
        <translation>Der Durchgang wurde nicht beendet: %1</translation>
    </message>
</context>
<context>
    <name>SyncProgress</name>
    <message>
        <location filename="../src/sync/sync_progress.cpp" line="+12"/>
        <source>Receiving cards: %1 of %2</source>
        <translation>Karten empfangen: %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending cards: %1 of %2</source>
        <translation>Karten senden: %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing contacts here: %1 of %2</source>
        <translation>Kontakte hier speichern: %1 von %2</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <location filename="../src/sync/sync_result_text.cpp" line="+19"/>
        <source>1 contact arrived</source>
        <translation>1 Kontakt ist angekommen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln contacts arrived</source>
        <translation>
            <numerusform>%Ln Kontakt ist angekommen</numerusform>
            <numerusform>%Ln Kontakte sind angekommen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing arrived</source>
        <translation>nichts ist angekommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 changed here went up</source>
        <translation>1 hier geänderter wurde hochgeladen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln changed here went up</source>
        <translation>
            <numerusform>%Ln hier geänderter wurde hochgeladen</numerusform>
            <numerusform>%Ln hier geänderte wurden hochgeladen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing went up</source>
        <translation>nichts wurde hochgeladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 deleted here</source>
        <translation>1 hier gelöscht</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln deleted here</source>
        <translation>
            <numerusform>%Ln hier gelöscht</numerusform>
            <numerusform>%Ln hier gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 deleted on the server</source>
        <translation>1 auf dem Server gelöscht</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln deleted on the server</source>
        <translation>
            <numerusform>%Ln auf dem Server gelöscht</numerusform>
            <numerusform>%Ln auf dem Server gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing deleted</source>
        <translation>nichts gelöscht</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <location filename="../src/sync/sync_run.cpp" line="+16"/>
        <source>No address book is set up to sync with.</source>
        <translation>Es ist kein Adressbuch zum Abgleich eingerichtet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No password is kept for the address book.</source>
        <translation>Für das Adressbuch ist kein Passwort gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Der Passwortspeicher hat das Passwort nicht herausgegeben: %1</translation>
    </message>
</context>
<context>
    <name>SyncScheduler</name>
    <message>
        <location filename="../src/sync/sync_scheduler.cpp" line="+20"/>
        <source>Sync failed at %1: %2</source>
        <translation>Abgleich um %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>The address book could not be synced: %1</source>
        <translation>Das Adressbuch konnte nicht abgeglichen werden: %1</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Synced at %1: %2</source>
        <translation>Abgeglichen um %1: %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Stopped at %1; the next pass does the rest. %2</source>
        <translation>Um %1 angehalten; der nächste Durchgang erledigt den Rest. %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Syncing…</source>
        <translation>Abgleich läuft…</translation>
    </message>
</context>
<context>
    <name>SyncSettings</name>
    <message>
        <location filename="../src/sync/sync_settings.cpp" line="-27"/>
        <source>Enter the address book&apos;s address.</source>
        <translation>Geben Sie die Adresse des Adressbuchs ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a web address.</source>
        <translation>Das ist keine Webadresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the user name in its own field, not in the address.</source>
        <translation>Geben Sie den Benutzernamen in seinem eigenen Feld ein, nicht in der Adresse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use https: plain http would send the password unprotected.</source>
        <translation>Verwenden Sie https: Mit http würde das Passwort ungeschützt gesendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address must start with https://.</source>
        <translation>Die Adresse muss mit https:// beginnen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not set up: no contacts are kept in step with a server.</source>
        <translation>Nicht eingerichtet: Keine Kontakte werden mit einem Server abgeglichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keeps %1 in step with %2</source>
        <translation>Gleicht „%1“ mit %2 ab</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/activation/tray_icon.cpp" line="+18"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+27"/>
        <location line="+1"/>
        <location line="+6"/>
        <source>Dialer</source>
        <extracomment>The tray icon&apos;s tip: what the program is, a telephone dialer.</extracomment>
        <translation>Wählhilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calls…</source>
        <translation>Anrufe…</translation>
    </message>
</context>
<context>
    <name>UnplacedEditQuestion</name>
    <message>
        <location filename="../src/editor/unplaced_edit_question.cpp" line="+20"/>
        <source>Another copy of the program changed this contact while you were editing it, and its group has no empty slot left.

Your edit was not saved. You can save it as a new contact in another group, copy its text to keep it elsewhere, or discard it.</source>
        <translation>Eine andere Instanz des Programms hat diesen Kontakt geändert, während Sie ihn bearbeitet haben, und seine Gruppe hat keinen freien Platz mehr.

Ihre Änderung wurde nicht gespeichert. Sie können sie als neuen Kontakt in einer anderen Gruppe speichern, ihren Text kopieren, um ihn anderswo aufzubewahren, oder sie verwerfen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The text of the contact is on the clipboard.</source>
        <translation>Der Text des Kontakts ist in der Zwischenablage.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save in Another Group…</source>
        <translation>In anderer Gruppe speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard…</source>
        <translation>Verwerfen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Discard your edit of &quot;%1&quot;?

What you typed since it was last saved is lost; the contact stays as the other copy saved it.</source>
        <translation>Ihre Änderung an „%1“ verwerfen?

Was Sie seit dem letzten Speichern eingegeben haben, geht verloren; der Kontakt bleibt, wie die andere Instanz ihn gespeichert hat.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Discard Edit</source>
        <translation>Änderung verwerfen</translation>
    </message>
</context>
<context>
    <name>UserCountry</name>
    <message>
        <location filename="../src/dialing/user_country.cpp" line="+38"/>
        <source>%1 was not read (%2); numbers are read as the desktop&apos;s locale writes them.</source>
        <translation>%1 wurde nicht gelesen (%2); Nummern werden so gelesen, wie das Gebietsschema des Desktops sie schreibt.</translation>
    </message>
</context>
<context>
    <name>VcardReader</name>
    <message>
        <location filename="../src/exchange/vcard_reader.cpp" line="+27"/>
        <source>organisations</source>
        <translation>Organisationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>birthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>anniversaries</source>
        <translation>Jahrestage</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>nicknames</source>
        <translation>Spitznamen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>web addresses</source>
        <translation>Webadressen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logos</source>
        <translation>Logos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>messaging addresses</source>
        <translation>Messenger-Adressen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>positions</source>
        <translation>Standorte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>genders</source>
        <translation>Geschlechter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>address labels</source>
        <translation>Adressetiketten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>related people</source>
        <translation>verwandte Personen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>languages</source>
        <translation>Sprachen</translation>
    </message>
</context>
<context>
    <name>X11Display</name>
    <message>
        <location filename="../src/platform/x11/x11_display.cpp" line="+11"/>
        <source>no X11 display is set (DISPLAY is empty)</source>
        <translation>es ist keine X11-Anzeige gesetzt (DISPLAY ist leer)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the X11 display %1 cannot be opened</source>
        <translation>die X11-Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/main.cpp" line="+32"/>
        <source>Unexpected error: %1</source>
        <translation>Unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Telvarin needs an X11 display (or XWayland), and %1.</source>
        <translation>Telvarin braucht eine X11-Anzeige (oder XWayland), aber %1.</translation>
    </message>
</context>
<context>
    <name>platform::PortalShortcut</name>
    <message>
        <location filename="../src/platform/desktop/portal_shortcut.cpp" line="+116"/>
        <source>Bring Telvarin up or put it away</source>
        <translation>Telvarin hervorholen oder wegräumen</translation>
    </message>
</context>
</TS>
