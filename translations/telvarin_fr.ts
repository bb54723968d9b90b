<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessible</name>
    <message>
        <location filename="../src/ui/accessible.cpp" line="+124"/>
        <source>%1 scroll bar</source>
        <translation>Barre de défilement %1</translation>
    </message>
</context>
<context>
    <name>CallsForm</name>
    <message>
        <location filename="../src/calls/calls_form.cpp" line="+87"/>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
</context>
<context>
    <name>CaptionClock</name>
    <message>
        <location filename="../src/ui/caption_clock.cpp" line="+18"/>
        <source>%1st</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 1st Mar 04&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 2nd Mar 04&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 3rd Mar 04&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1th</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 5th Mar 04&quot;.</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>CsvColumnsForm</name>
    <message>
        <location filename="../src/exchange/csv_columns_form.cpp" line="+42"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Columns of the file</source>
        <translation>Colonnes du fichier</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <location filename="../src/mainwindow/edit_header_keys.cpp" line="+77"/>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose group…</source>
        <translation>Choisir le groupe…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
</context>
<context>
    <name>GlobalForm</name>
    <message>
        <location filename="../src/bulk/global_form.cpp" line="+70"/>
        <source>OK, change the number</source>
        <translation>OK, modifier le numéro</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK, change the address</source>
        <translation>OK, modifier l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>NotesBox</name>
    <message>
        <location filename="../src/ui/notes_box.cpp" line="+90"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>PickGroup</name>
    <message>
        <location filename="../src/groups/pick_group.cpp" line="+100"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <location filename="../src/options/help_tables.cpp" line="+29"/>
        <source><byte value="xd"/>
Also Ctrl+F or Alt+F.</source>
        <translation><byte value="xd"/>
Aussi Ctrl+F ou Alt+R.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shortcut key = Ctrl+G or Alt+N.</source>
        <translation>Raccourci clavier = Ctrl+G ou Alt+M.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Shortcut key = Ctrl+O or Alt+O.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Raccourci clavier = Ctrl+O ou Alt+O.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shortcut key = Alt+U.</source>
        <translation>Raccourci clavier = Alt+J.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Start with the Desktop</source>
        <translation>Démarrer avec le bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When this is pressed, the program starts hidden in the tray each time you log in to the desktop.<byte value="xd"/>
<byte value="xd"/>
The same as telvarin --autostart on or off on the command line.</source>
        <translation>Si ce bouton est enfoncé, le programme démarre caché dans la zone de notification à chaque ouverture de session.<byte value="xd"/>
<byte value="xd"/>
Comme telvarin --autostart on ou off en ligne de commande.</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <location filename="../src/platform/secret_store.h" line="+41"/>
        <source>No secret store is running: install and start GNOME Keyring or KWallet, or log in to a desktop that starts one.</source>
        <translation>Aucun trousseau n&apos;est lancé&#xa0;: installez et lancez GNOME Keyring ou KWallet, ou ouvrez une session sur un bureau qui en lance un.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../src/options/settings_form.cpp" line="+149"/>
        <source>Start with the desktop session</source>
        <translation>Démarrer avec la session</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>The start with the desktop session could not be changed: %1</source>
        <translation>Le démarrage avec la session n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/activation/tray_icon.cpp" line="+17"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/main.cpp" line="+32"/>
        <source>Unexpected error: %1</source>
        <translation>Erreur inattendue&#xa0;: %1</translation>
    </message>
</context>
</TS>
