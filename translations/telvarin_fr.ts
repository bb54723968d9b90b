<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Carnet d&apos;adresses et numéroteur.
Par Orvane Software, %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>New versions and upgrades:</source>
        <translation>Versions et mises à jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrades Link</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Accessible</name>
    <message>
        <location filename="../src/ui/accessible.cpp" line="+28"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Column %1, row %2</source>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, no number</source>
        <translation>, aucun numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, number %1</source>
        <translation>, numéro %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, no email</source>
        <translation>, aucun courriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, email %1</source>
        <translation>, courriel %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>%1 scroll bar</source>
        <translation>Barre de défilement %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>white</source>
        <extracomment>A colour of the highlight palette, as a screen reader speaks it.</extracomment>
        <translation>blanc</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>salmon red</source>
        <translation>rouge saumon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour: %1</source>
        <translation>Couleur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, chosen</source>
        <translation>, choisie</translation>
    </message>
</context>
<context>
    <name>ActivationKey</name>
    <message>
        <location filename="../src/activation/activation_key.cpp" line="+31"/>
        <source>The activation key %1 is in use by another program, so it cannot bring up the Dialer. Close that program, or choose another key in Options.</source>
        <translation>La touche d&apos;appel %1 est prise par un autre programme et ne peut donc pas afficher le numéroteur. Fermez ce programme ou choisissez une autre touche dans les Options.</translation>
    </message>
</context>
<context>
    <name>AlertSound</name>
    <message>
        <location filename="../src/platform/desktop/alert_sound.cpp" line="+78"/>
        <source>the alert sound cannot be played (%1); the display&apos;s bell rings instead</source>
        <translation>le son d&apos;alerte ne peut pas être joué (%1)&#xa0;; la sonnerie de l&apos;affichage retentit à la place</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/platform/desktop/autostart.cpp" line="+30"/>
        <location line="+7"/>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>cannot find the home folder</source>
        <translation>le dossier personnel est introuvable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot name %1 in a desktop entry</source>
        <translation>%1 ne peut pas figurer dans une entrée de bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot create %1</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>CallLabels</name>
    <message>
        <location filename="../src/calls/call_labels.cpp" line="+17"/>
        <source>Contact&apos;s number busy</source>
        <translation>Numéro du contact occupé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact refused the call</source>
        <translation>Le contact a refusé l&apos;appel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact&apos;s number does not exist</source>
        <translation>Numéro du contact inexistant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact did not answer</source>
        <translation>Le contact n&apos;a pas répondu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Contact&apos;s number failed</source>
        <translation>Échec sur le numéro du contact</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your phone busy</source>
        <translation>Votre téléphone occupé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your phone refused the call</source>
        <translation>Votre téléphone a refusé l&apos;appel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your phone failed</source>
        <translation>Échec sur votre téléphone</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your phone did not answer</source>
        <translation>Votre téléphone n&apos;a pas répondu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password refused</source>
        <translation>Mot de passe refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phone system did not answer</source>
        <translation>Le standard n&apos;a pas répondu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port speaks no TLS</source>
        <translation>Le port ne parle pas TLS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Today %1</source>
        <translation>Aujourd&apos;hui %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yesterday %1</source>
        <translation>Hier %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(--dial)</source>
        <translation>(--dial)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(link)</source>
        <translation>(lien)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(link or --dial)</source>
        <translation>(lien ou --dial)</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>CallRecord</name>
    <message>
        <location filename="../src/calls/call_record.cpp" line="+29"/>
        <source>Dialled</source>
        <translation>Composé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t find a modem!</source>
        <translation>Aucun modem trouvé&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The modem is engaged!</source>
        <translation>Le modem est occupé&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem lost</source>
        <translation>Modem perdu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dialled by the phone system</source>
        <translation>Composé par le standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone system failed</source>
        <translation>Échec du standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dialing</source>
        <translation>Numérotation en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ended when the program stopped</source>
        <translation>Interrompu par l&apos;arrêt du programme</translation>
    </message>
</context>
<context>
    <name>CallRecorder</name>
    <message>
        <location filename="../src/calls/call_recorder.cpp" line="+53"/>
        <source>

Dialing goes on as before; this is said once.</source>
        <translation>

La numérotation continue comme avant&#xa0;; ce message n&apos;apparaît qu&apos;une fois.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The call log %1 cannot be opened, so calls are not remembered.</source>
        <translation>Le journal des appels %1 ne peut pas être ouvert&#xa0;: les appels ne sont pas gardés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The call log %1 is kept busy by another copy of the program; calls are remembered here and written later.</source>
        <translation>Le journal des appels %1 est occupé par une autre instance du programme&#xa0;; les appels sont gardés ici et écrits plus tard.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The call log was damaged. It was kept as %1 and a new log was started.</source>
        <translation>Le journal des appels était endommagé. Il a été gardé sous %1 et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The disk holding the call log %1 is full; calls are remembered here and written when there is room.</source>
        <translation>Le disque du journal des appels %1 est plein&#xa0;; les appels sont gardés ici et écrits dès qu&apos;il y a de la place.</translation>
    </message>
</context>
<context>
    <name>CallsForm</name>
    <message>
        <location filename="../src/calls/calls_form.cpp" line="+61"/>
        <source>%1 - Calls</source>
        <translation>%1 - Appels</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Find:</source>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>part of a name or number</source>
        <translation>partie d&apos;un nom ou d&apos;un numéro</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Redial</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear log…</source>
        <translation>Vider le journal…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Remove every call from the log?</source>
        <translation>Retirer tous les appels du journal&#xa0;?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The calls were not exported to %1: %2</source>
        <translation>Les appels n&apos;ont pas été exportés vers %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CallsHelp</name>
    <message>
        <location filename="../src/calls/calls_help.cpp" line="+11"/>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows help for the item the mouse is over.</source>
        <translation>Affiche l&apos;aide de l&apos;élément sous la souris.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every number dialled, newest first.</source>
        <translation>Tous les numéros composés, du plus récent au plus ancien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double click a call or press Enter to dial it again.</source>
        <translation>Double-cliquez sur un appel ou appuyez sur Entrée pour le recomposer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right click for more: copy the number, show the contact, delete the call.</source>
        <translation>Clic droit pour plus&#xa0;: copier le numéro, afficher le contact, supprimer l&apos;appel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a name or number to show only the calls that match.</source>
        <translation>Tapez une partie d&apos;un nom ou d&apos;un numéro pour n&apos;afficher que les appels correspondants.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redial</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift the handset and click here to dial the chosen call&apos;s number again.</source>
        <translation>Décrochez le combiné et cliquez ici pour recomposer le numéro de l&apos;appel choisi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the calls shown to a CSV file that a spreadsheet can open.</source>
        <translation>Enregistrer les appels affichés dans un fichier CSV qu&apos;un tableur peut ouvrir.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Log</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove every call from the log. You are asked first.</source>
        <translation>Retirer tous les appels du journal. Une confirmation est demandée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window.</source>
        <translation>Fermer cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>CallsModule</name>
    <message>
        <location filename="../src/calls/calls_module.cpp" line="+17"/>
        <source>the call log support cannot be loaded: %1</source>
        <translation>le module du journal des appels ne peut pas être chargé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CaptionClock</name>
    <message>
        <location filename="../src/ui/caption_clock.cpp" line="+16"/>
        <source>%1st</source>
        <comment>the first day of the month only</comment>
        <extracomment>The first day of the month in the main window&apos;s caption, as in &quot;Friday 1st Mar 04&quot;.</extracomment>
        <translation>%1er</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1st</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 21st Mar 04&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1nd</source>
        <extracomment>The day of the month in the main window&apos;s caption, as in &quot;Friday 2nd Mar 04&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+3"/>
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
    <name>CarddavClient</name>
    <message>
        <location filename="../src/sync/carddav_client.cpp" line="+48"/>
        <source>The server refused the user name or password.</source>
        <translation>Le serveur a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+3"/>
        <source>The server failed to send the cards (HTTP %1).</source>
        <translation>Le serveur n’a pas pu envoyer les fiches (HTTP %1).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The server failed to store a card (HTTP %1).</source>
        <translation>Le serveur n’a pas pu enregistrer une fiche (HTTP %1).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server failed to delete a card (HTTP %1).</source>
        <translation>Le serveur n’a pas pu supprimer une fiche (HTTP %1).</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+8"/>
        <source>This address is not an address book.</source>
        <translation>Cette adresse n&apos;est pas un carnet d&apos;adresses.</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>The pass was stopped.</source>
        <translation>Le passage a été arrêté.</translation>
    </message>
</context>
<context>
    <name>ChildSyncPass</name>
    <message>
        <location filename="../src/sync/child_sync_pass.cpp" line="+43"/>
        <source>The pass ended before it was finished.</source>
        <translation>Le passage s&apos;est arrêté avant d&apos;être terminé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No pass could be started: %1</source>
        <translation>Aucun passage n&apos;a pu être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The pass was stopped.</source>
        <translation>Le passage a été arrêté.</translation>
    </message>
</context>
<context>
    <name>ColumnLoader</name>
    <message>
        <location filename="../src/store/column_loader.cpp" line="+21"/>
        <source>Untitled Group</source>
        <translation>Groupe sans nom</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/startup/command_line.cpp" line="+55"/>
        <source>%1 takes a file name</source>
        <translation>%1 attend un nom de fichier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--group takes a group number from 1 to 100</source>
        <translation>--group attend un numéro de groupe de 1 à 100</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--import takes one --group</source>
        <translation>--import n&apos;accepte qu&apos;un --group</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+24"/>
        <location line="+65"/>
        <location line="+85"/>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>--sync-setup takes the address book&apos;s address</source>
        <translation>--sync-setup attend l&apos;adresse du carnet d&apos;adresses</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--user takes a user name</source>
        <translation>--user attend un nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--sync-setup needs --user</source>
        <translation>--sync-setup demande --user</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>--directory-setup takes the server (ldap://HOST)</source>
        <translation>--directory-setup attend le serveur (ldap://HÔTE)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 takes a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--directory-setup needs --base</source>
        <translation>--directory-setup exige --base</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--attributes takes inetorgperson or windows</source>
        <translation>--attributes attend inetorgperson ou windows</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--autostart takes on or off</source>
        <translation>--autostart attend on ou off</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--dial takes a phone number</source>
        <translation>--dial attend un numéro de téléphone</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--restore-snapshot takes a day (yyyy-mm-dd)</source>
        <translation>--restore-snapshot attend un jour (aaaa-mm-jj)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source> (see telvarin --help)</source>
        <translation> (voir telvarin --help)</translation>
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
        <translation>Usage&#xa0;: telvarin [OPTION | tel:NUMÉRO | callto:NUMÉRO]
Carnet d&apos;adresses et numéroteur résident. Sans option, il démarre ou ramène
au premier plan l&apos;instance déjà lancée.

  --help               afficher ce texte et quitter
  --version            afficher la version et quitter
  --show               afficher la fenêtre (en démarrant le programme s&apos;il
                       ne tourne pas)
  --toggle             afficher la fenêtre, ou la ranger si elle est devant :
                       la commande pour un raccourci clavier du bureau
  --autostart on|off   démarrer avec la session, ou ne plus le faire
  --dial NUMÉRO        faire composer NUMÉRO par l&apos;instance en cours (lancée
                       cachée s&apos;il n&apos;y en a pas)&#xa0;; un + en tête compose le
                       préfixe international
  tel:NUMÉRO           de même pour un lien téléphonique d&apos;un navigateur ou
                       d&apos;un logiciel de messagerie
  --export FICHIER [--group N ...] [--vcard-3]
                       écrire les contacts du jeu de données en cours (ou des
                       groupes N, numérotés de 1 à 100 comme dans le choix de
                       groupe) dans FICHIER en vCard 4.0, ou en 3.0 pour les
                       anciens programmes
  --import FICHIER [--group N]
                       placer les contacts d&apos;un fichier vCard ou CSV dans les
                       emplacements libres du groupe N (et des suivants)&#xa0;;
                       une instance en cours les affiche aussitôt
  --restore-snapshot JOUR
                       remettre les contacts du jeu de données en cours tels
                       qu&apos;ils étaient le JOUR (aaaa-mm-jj), depuis son dossier
                       Snapshots&#xa0;; les fichiers actuels sont gardés comme un
                       instantané de plus, et une instance en cours affiche
                       aussitôt les contacts restaurés
  --sync-now [--allow-mass-delete] [--report]
                       faire une passe de synchronisation du carnet
                       d&apos;adresses et quitter&#xa0;; une passe ne retire plus de la
                       moitié des contacts qu&apos;avec --allow-mass-delete&#xa0;;
                       --report écrit ce que la passe a fait sur une ligne de
                       JSON (l&apos;instance en cours lance ainsi ses passes)
  --sync-setup URL --user NOM [--common]
                       synchroniser le jeu de données privé (ou le commun)
                       avec le carnet d&apos;adresses CardDAV à l&apos;URL&#xa0;; le mot de
                       passe est lu sur l&apos;entrée standard et gardé dans le
                       trousseau du bureau
  --phone-setup COMPTE --phone TÉLÉPHONE [--user NOM] [--proxy URI]
                [--transport udp|tcp|tls]
                       composer désormais via le standard téléphonique de
                       l&apos;entreprise&#xa0;: le programme appelle votre téléphone
                       TÉLÉPHONE (201, sip:201@pbx...) sur le compte COMPTE
                       (sip:200@pbx...) et lui transmet le numéro&#xa0;; le mot de
                       passe est lu sur l&apos;entrée standard et gardé dans le
                       trousseau du bureau
  --phone-test         demander au standard téléphonique s&apos;il accepte le
                       compte et connaît votre téléphone, dire ce qui ne va
                       pas, et quitter
  --phone-off          composer de nouveau via le modem
  --directory-setup SERVEUR --base BASE [--bind NOM] [--starttls]
                [--attributes inetorgperson|windows] [--trust EMPREINTE]
                       faire trouver à la recherche vos collègues dans
                       l&apos;annuaire de l&apos;entreprise à SERVEUR (ldap://HÔTE ou
                       ldaps://HÔTE)&#xa0;; avec --bind, le mot de passe est lu
                       sur l&apos;entrée standard et conservé dans le trousseau
                       du bureau
  --directory-test     demander à l&apos;annuaire si les réglages fonctionnent,
                       dire ce qui ne va pas, et terminer
  --directory-off      ne chercher de nouveau que dans vos propres contacts
</translation>
    </message>
</context>
<context>
    <name>ContactEditor</name>
    <message>
        <location filename="../src/editor/contact_editor.cpp" line="+83"/>
        <source> Contact</source>
        <translation> Contact</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dial</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dial the phone number</source>
        <translation>Composer le numéro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Email</source>
        <comment>button</comment>
        <extracomment>The button beside the email field that starts an email to it.</extracomment>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write an email to the address</source>
        <translation>Écrire un courriel à l&apos;adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Highlight Color</source>
        <translation>Couleur de surlignage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Exit</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Continue</source>
        <translation>Enregistrer et continuer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>P     Print     L</source>
        <extracomment>One button: its left half prints the notes in portrait (P), its right half in landscape (L).</extracomment>
        <translation>P     Imprimer     L</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the notes (P: portrait, L: landscape)</source>
        <translation>Imprimer les notes (P&#xa0;: portrait, L&#xa0;: paysage)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use large font in freehand notes area</source>
        <translation>Grande police pour les notes libres</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The notes of this contact cannot be opened.

%1The contact is shown without them; they are only replaced if you type notes.</source>
        <translation>Les notes de ce contact ne peuvent pas être ouvertes.

%1Le contact est affiché sans elles&#xa0;; elles ne sont remplacées que si vous tapez des notes.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The contact and its notes were not saved; the editor stays open with your text.</source>
        <translation>Le contact et ses notes n&apos;ont pas été enregistrés&#xa0;; l&apos;éditeur reste ouvert avec votre texte.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Another copy of the program changed &quot;%1&quot; (row %2) while you were editing it. Its change was kept.

Your edit was saved as a new contact in %3.</source>
        <translation>Une autre instance du programme a modifié «&#xa0;%1&#xa0;» (ligne %2) pendant que vous le modifiiez. Sa modification a été gardée.

Votre modification a été enregistrée comme nouveau contact dans %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Another copy of the program moved or cleared the group of this contact while you were editing it.

Your edit was saved in %1.</source>
        <translation>Une autre instance du programme a déplacé ou vidé le groupe de ce contact pendant que vous le modifiiez.

Votre modification a été enregistrée dans %1.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Another copy of the program filled the group you chose meanwhile; it has no empty slot left.

Choose another group.</source>
        <translation>Une autre instance du programme a rempli entre-temps le groupe choisi&#xa0;; il n&apos;a plus d&apos;emplacement libre.

Choisissez un autre groupe.</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Your edit was saved as a new contact in %1.</source>
        <translation>Votre modification a été enregistrée comme nouveau contact dans %1.</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <location filename="../src/editor/contact_fields.cpp" line="+63"/>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact - %1</source>
        <translation>Contact - %1</translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <location filename="../src/exchange/contact_import.cpp" line="+190"/>
        <source>%1: not kept: %2</source>
        <translation>%1&#xa0;: non conservé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ContactsFile</name>
    <message>
        <location filename="../src/exchange/contacts_file.cpp" line="+20"/>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>%1 is too large for a file of contacts.</source>
        <translation>%1 est trop gros pour un fichier de contacts.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds no vCards and no CSV rows.</source>
        <translation>%1 ne contient ni vCard ni ligne CSV.</translation>
    </message>
    <message>
        <location line="+128"/>
        <source> into group %1</source>
        <translation> dans le groupe %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into groups %1 to %2</source>
        <translation> dans les groupes %1 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 contact imported</source>
        <translation>1 contact importé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 contacts imported</source>
        <translation>%1 contacts importés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kept beside them: %1</source>
        <translation>conservés à côté : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 duplicate</source>
        <translation>1 doublon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 duplicates</source>
        <translation>%1 doublons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 broken card</source>
        <translation>1 carte illisible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 broken cards</source>
        <translation>%1 cartes illisibles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 without room</source>
        <translation>1 sans place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 without room</source>
        <translation>%1 sans place</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fields of 1 contact</source>
        <translation>champs d&apos;1 contact</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fields of %1 contacts</source>
        <translation>champs de %1 contacts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not kept: %1</source>
        <translation>non conservés : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported: %1</source>
        <translation>Importés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled: the contacts not listed as imported were not written.</source>
        <translation>Annulé&#xa0;: les contacts non listés comme importés n&apos;ont pas été écrits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped as duplicates: %1</source>
        <translation>Ignorés car en double&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped as broken: %1</source>
        <translation>Ignorés car défectueux&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (line %1)</source>
        <translation> (ligne %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not imported, no empty slot left: %1</source>
        <translation>Non importés, plus d&apos;emplacement libre&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not read, more than a data set holds: %1</source>
        <translation>Non lus, au-delà de ce que contient un jeu de données&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Columns not used: %1</source>
        <translation>Colonnes non utilisées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changed to fit: %1</source>
        <translation>Modifiés pour tenir&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fields not kept: %1</source>
        <translation>Champs non conservés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CsvColumnsForm</name>
    <message>
        <location filename="../src/exchange/csv_columns_form.cpp" line="+25"/>
        <source>%1 - Columns of the CSV file</source>
        <translation>%1 - Colonnes du fichier CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check what each column holds. Columns marked &quot;(not used)&quot; are left out.</source>
        <translation>Vérifiez le contenu de chaque colonne. Les colonnes marquées «&#xa0;(non utilisée)&#xa0;» sont ignorées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;b&gt;Column&lt;/b&gt;</source>
        <translation>&lt;b&gt;Colonne&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Holds&lt;/b&gt;</source>
        <translation>&lt;b&gt;Contenu&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;First values&lt;/b&gt;</source>
        <translation>&lt;b&gt;Premières valeurs&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Columns of the file</source>
        <translation>Colonnes du fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>CsvContacts</name>
    <message>
        <location filename="../src/exchange/csv_contacts.cpp" line="+127"/>
        <source>(not used)</source>
        <translation>(non utilisée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle name</source>
        <translation>Deuxième prénom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notes</translation>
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
        <translation>Erreur - Un des fichiers de données du programme ne peut pas être ouvert&#xa0;!   <byte value="xd"/>
<byte value="xd"/>
Soit une autre application l&apos;a ouvert, soit le verrouillage des fichiers du système est en défaut.    <byte value="xd"/>
<byte value="xd"/>
Veuillez redémarrer l&apos;ordinateur.    </translation>
    </message>
    <message>
        <location line="+157"/>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is larger than the program ever makes it</source>
        <translation>il est plus grand que le programme ne le crée jamais</translation>
    </message>
</context>
<context>
    <name>DataSubfolder</name>
    <message>
        <location filename="../src/recovery/data_subfolder.cpp" line="+96"/>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+363"/>
        <source>The folder %1 was not used: %2.</source>
        <translation>Le dossier %1 n&apos;a pas été utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It was set aside as %1.</source>
        <translation> Il a été mis de côté sous %1.</translation>
    </message>
</context>
<context>
    <name>DialSequence</name>
    <message>
        <location filename="../src/dialing/dial_sequence.h" line="+30"/>
        <source> The modem is engaged! </source>
        <translation> Le modem est occupé&#xa0;! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Can&apos;t find a modem! </source>
        <translation> Aucun modem trouvé&#xa0;! </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The modem stopped answering while dialling! </source>
        <translation> Le modem ne répond plus pendant la numérotation&#xa0;! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> The modem stopped answering before it could hang up! </source>
        <translation> Le modem a cessé de répondre avant de pouvoir raccrocher&#xa0;! </translation>
    </message>
</context>
<context>
    <name>DialingWindow</name>
    <message>
        <location filename="../src/dialing/dialing_window.cpp" line="+68"/>
        <source>Dialing.....%1</source>
        <translation>Numérotation.....%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Hang up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pick up your handset: the modem lets go of the line in %1 s.</source>
        <translation>Décrochez votre combiné : le modem libère la ligne dans %1 s.</translation>
    </message>
</context>
<context>
    <name>DirectoryAnswers</name>
    <message>
        <location filename="../src/startup/directory_answers.cpp" line="+45"/>
        <source>--trust takes the certificate&apos;s SHA-256 fingerprint, as --directory-test shows it.</source>
        <translation>--trust attend l&apos;empreinte SHA-256 du certificat, telle que --directory-test l&apos;affiche.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No password was given on standard input.</source>
        <translation>Aucun mot de passe n&apos;a été donné sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Le trousseau n&apos;a pas gardé le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No office directory is set up: use --directory-setup first.</source>
        <translation>Aucun annuaire d&apos;entreprise n&apos;est configuré&#xa0;: utilisez d&apos;abord --directory-setup.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No password for the directory is kept: use --directory-setup again.</source>
        <translation>Aucun mot de passe n&apos;est conservé pour l&apos;annuaire&#xa0;: utilisez de nouveau --directory-setup.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>To trust it, give --trust %1 to --directory-setup with the same settings.</source>
        <translation>Pour lui faire confiance, donnez --trust %1 à --directory-setup avec les mêmes réglages.</translation>
    </message>
</context>
<context>
    <name>DirectoryForm</name>
    <message>
        <location filename="../src/directory/directory_form.cpp" line="+41"/>
        <source> Office Directory</source>
        <translation> Annuaire de l&apos;entreprise</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Search the office directory after my own contacts</source>
        <translation>Chercher dans l&apos;annuaire de l&apos;entreprise après mes propres contacts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>StartTLS (encrypt an ldap:// connection)</source>
        <translation>StartTLS (chiffrer une connexion ldap://)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none: search anonymously</source>
        <translation>aucun&#xa0;: recherche anonyme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>as kept in the secret store</source>
        <translation>tel que gardé dans le trousseau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OpenLDAP (inetOrgPerson)</source>
        <translation>OpenLDAP (inetOrgPerson)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Windows domain</source>
        <translation>Domaine Windows</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search base:</source>
        <translation>Base de recherche&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind name:</source>
        <translation>Nom de connexion (bind)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attributes like:</source>
        <translation>Attributs comme&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers:</source>
        <translation>Numéros&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organisation:</source>
        <translation>Organisation&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title:</source>
        <translation>Fonction&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trust this certificate</source>
        <translation>Faire confiance à ce certificat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The search finds your colleagues in the company&apos;s directory after your own contacts. Ask your administrator for the server and the search base.</source>
        <translation>La recherche trouve vos collègues dans l&apos;annuaire de l&apos;entreprise après vos propres contacts. Demandez le serveur et la base de recherche à votre administrateur.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Le trousseau n&apos;a pas gardé le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Enter the password: the secret store keeps none for this bind name.</source>
        <translation>Saisissez le mot de passe&#xa0;: le trousseau n&apos;en conserve aucun pour ce nom de connexion.</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>The office directory&apos;s settings were not changed.</source>
        <translation>Les réglages de l&apos;annuaire de l&apos;entreprise n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Le trousseau n&apos;a pas fourni le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asking the directory…</source>
        <translation>Interrogation de l&apos;annuaire…</translation>
    </message>
</context>
<context>
    <name>DirectoryModule</name>
    <message>
        <location filename="../src/directory/directory_module.cpp" line="+12"/>
        <source>Telvarin&apos;s office directory support (%1) is missing or damaged. Install Telvarin again to search the office directory.</source>
        <translation>La prise en charge de l&apos;annuaire d&apos;entreprise de Telvarin (%1) est absente ou endommagée. Réinstallez Telvarin pour chercher dans l&apos;annuaire de l&apos;entreprise.</translation>
    </message>
</context>
<context>
    <name>DirectoryResults</name>
    <message>
        <location filename="../src/directory/directory_results.cpp" line="+39"/>
        <location line="+64"/>
        <location line="+53"/>
        <source> Office Directory</source>
        <translation> Annuaire de l&apos;entreprise</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Dial</source>
        <translation>&amp;Composer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy into a group</source>
        <translation>Co&amp;pier dans un groupe</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Searching the office directory…</source>
        <translation>Recherche dans l&apos;annuaire de l&apos;entreprise…</translation>
    </message>
    <message>
        <location line="+51"/>
        <source> Office Directory (%1)</source>
        <translation> Annuaire de l&apos;entreprise (%1)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Dial %1</source>
        <translation>Composer le %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Email %1</source>
        <translation>Écrire à %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another copy of the program filled the group you chose meanwhile; it has no empty slot left.

Choose another group.</source>
        <translation>Une autre instance du programme a rempli entre-temps le groupe choisi&#xa0;; il n&apos;a plus d&apos;emplacement libre.

Choisissez un autre groupe.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is now in row %2 of group %3.</source>
        <translation>%1 est maintenant à la ligne %2 du groupe %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The contact was not copied.</source>
        <translation>Le contact n&apos;a pas été copié.</translation>
    </message>
</context>
<context>
    <name>DirectorySettings</name>
    <message>
        <location filename="../src/directory/directory_settings.cpp" line="+119"/>
        <source>Enter the server, such as ldaps://ldap.example.org.</source>
        <translation>Saisissez le serveur, par exemple ldaps://ldap.example.org.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a directory server: write it as ldap://HOST or ldaps://HOST, with :PORT where it is not the usual one.</source>
        <translation>%1 n&apos;est pas un serveur d&apos;annuaire&#xa0;: écrivez-le ldap://HÔTE ou ldaps://HÔTE, avec&#xa0;:PORT s&apos;il n&apos;est pas l&apos;habituel.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a directory server: its port is no number from 1 to 65535.</source>
        <translation>%1 n&apos;est pas un serveur d&apos;annuaire&#xa0;: son port n&apos;est pas un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>StartTLS is for an ldap:// server: an ldaps:// server is encrypted already.</source>
        <translation>StartTLS est pour un serveur ldap://&#xa0;: un serveur ldaps:// est déjà chiffré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter the search base, such as dc=example,dc=org.</source>
        <translation>Saisissez la base de recherche, par exemple dc=example,dc=org.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The search base and the bind name cannot hold a line end or a control character.</source>
        <translation>La base de recherche et le nom de connexion ne peuvent contenir ni fin de ligne ni caractère de contrôle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A password is sent only over an encrypted connection: use an ldaps:// server or StartTLS, or leave the bind name empty to search anonymously.</source>
        <translation>Un mot de passe n&apos;est envoyé que sur une connexion chiffrée&#xa0;: utilisez un serveur ldaps:// ou StartTLS, ou laissez le nom de connexion vide pour chercher anonymement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the attribute that holds a person&apos;s name.</source>
        <translation>Saisissez l&apos;attribut qui contient le nom d&apos;une personne.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not an attribute name: use letters, digits and hyphens, starting with a letter.</source>
        <translation>%1 n&apos;est pas un nom d&apos;attribut&#xa0;: utilisez des lettres, des chiffres et des traits d&apos;union, en commençant par une lettre.</translation>
    </message>
</context>
<context>
    <name>DirectoryTexts</name>
    <message>
        <location filename="../src/directory/directory_texts.cpp" line="+19"/>
        <source>The directory answers, and the search base %1 is there.</source>
        <translation>L&apos;annuaire répond, et la base de recherche %1 existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No directory server answers at %1. Check the server&apos;s name and port, and the network.</source>
        <translation>Aucun serveur d&apos;annuaire ne répond à %1. Vérifiez le nom et le port du serveur, et le réseau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server at %1 took the connection but no encrypted one: check the port, and StartTLS (for ldap://) against ldaps://.</source>
        <translation>Le serveur à %1 a accepté la connexion, mais pas chiffrée&#xa0;: vérifiez le port, et StartTLS (pour ldap://) par rapport à ldaps://.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server&apos;s certificate is not trusted. Trust it only if this is the fingerprint your administrator gave you:
%1</source>
        <translation>Le certificat du serveur n&apos;est pas approuvé. Ne lui faites confiance que si c&apos;est l&apos;empreinte que votre administrateur vous a donnée&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The directory refused the bind name or the password.</source>
        <translation>L&apos;annuaire a refusé le nom de connexion ou le mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The search base %1 is not in the directory.</source>
        <translation>La base de recherche %1 n&apos;est pas dans l&apos;annuaire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The directory did not answer in time.</source>
        <translation>L&apos;annuaire n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The directory refused: %1</source>
        <translation>L&apos;annuaire a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The connection to the directory broke: %1</source>
        <translation>La connexion à l&apos;annuaire a été rompue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>first %1 of more</source>
        <translation>les %1 premiers sur davantage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 in the office directory</source>
        <translation>%1 dans l&apos;annuaire de l&apos;entreprise</translation>
    </message>
</context>
<context>
    <name>EdgeForm</name>
    <message>
        <location filename="../src/activation/edge_form.cpp" line="+15"/>
        <location line="+3"/>
        <source>Dialer</source>
        <translation>Annuaire</translation>
    </message>
</context>
<context>
    <name>EditWatch</name>
    <message>
        <location filename="../src/mainwindow/main_window_watch.cpp" line="+61"/>
        <source>The columns keep what they showed; nothing saved was changed.</source>
        <translation>Les colonnes gardent ce qu&apos;elles montraient&#xa0;; rien d&apos;enregistré n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>EntryEditor</name>
    <message>
        <location filename="../src/editor/entry_editor.cpp" line="+61"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Highlight Color</source>
        <translation>Couleur de surlignage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 - Entry</source>
        <translation>%1 - Entrée</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <location filename="../src/editor/entry_list.cpp" line="+83"/>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dial</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>ExchangeAnswers</name>
    <message>
        <location filename="../src/startup/exchange_answers.cpp" line="+60"/>
        <source>No column of names was found in the header row of %1.</source>
        <translation>Aucune colonne de noms n&apos;a été trouvée dans la ligne d&apos;en-tête de %1.</translation>
    </message>
</context>
<context>
    <name>ExchangeDialogs</name>
    <message>
        <location filename="../src/exchange/exchange_dialogs.cpp" line="+38"/>
        <source>%1 - Import contacts</source>
        <translation>%1 - Importer des contacts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contacts (*.vcf *.vcard *.csv);;All files (*)</source>
        <translation>Contacts (*.vcf *.vcard *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Put the contacts into the empty places of group:</source>
        <translation>Placer les contacts dans les emplacements libres du groupe&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Importing contacts…</source>
        <translation>Importation des contacts…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 - Export contacts</source>
        <translation>%1 - Exporter des contacts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vCard files (*.vcf)</source>
        <translation>Fichiers vCard (*.vcf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exported: %1</source>
        <translation>Exportés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeMenu</name>
    <message>
        <location filename="../src/exchange/exchange_menu.cpp" line="+10"/>
        <source>Import contacts…</source>
        <translation>Importer des contacts…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export contacts…</source>
        <translation>Exporter des contacts…</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <location filename="../src/store/export_file.cpp" line="+83"/>
        <source>%1 is a symbolic link: nothing was written. Choose a file that is not a link.</source>
        <translation>%1 est un lien symbolique&#xa0;: rien n&apos;a été écrit. Choisissez un fichier qui n&apos;est pas un lien.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a regular file: nothing was written.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be written: its folder does not exist.</source>
        <translation>%1 ne peut pas être écrit&#xa0;: son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is inside the program&apos;s own folder %2: nothing was written. Choose a file outside it.</source>
        <translation>%1 se trouve dans le dossier du programme %2&#xa0;: rien n&apos;a été écrit. Choisissez un fichier en dehors.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is one of the program&apos;s own files: nothing was written.</source>
        <translation>%1 est un des fichiers du programme&#xa0;: rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+18"/>
        <location line="+20"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FitRecord</name>
    <message>
        <location filename="../src/exchange/fit_record.cpp" line="+33"/>
        <source>%1: characters replaced</source>
        <translation>%1&#xa0;: caractères remplacés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: cut to %2 characters</source>
        <translation>%1&#xa0;: coupé à %2 caractères</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>entry %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 name</source>
        <translation>%1, nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 number</source>
        <translation>%1, numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 email</source>
        <translation>%1, courriel</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n numbers or addresses beyond the %1 additional entries left out</source>
        <translation>
            <numerusform>%n numéro ou adresse au-delà des %1 entrées supplémentaires laissé de côté</numerusform>
            <numerusform>%n numéros ou adresses au-delà des %1 entrées supplémentaires laissés de côté</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalChange</name>
    <message numerus="yes">
        <location filename="../src/bulk/global_change.cpp" line="+366"/>
        <source> %n changes made.</source>
        <translation>
            <numerusform> %n modification effectuée.</numerusform>
            <numerusform> %n modifications effectuées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error - The data file %1 cannot be read (%2) !   <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Erreur - Le fichier de données %1 ne peut pas être lu (%2)&#xa0;!   <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error - The data file %1 cannot be written (%2) !   <byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Erreur - Le fichier de données %1 ne peut pas être écrit (%2)&#xa0;!   <byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only the first %n changed group files were saved; the others are unchanged.</source>
        <translation>
            <numerusform>%n fichier de groupe modifié seulement a été enregistré&#xa0;; les autres sont inchangés.</numerusform>
            <numerusform>Seuls les %n premiers fichiers de groupe modifiés ont été enregistrés&#xa0;; les autres sont inchangés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GlobalForm</name>
    <message>
        <location filename="../src/bulk/global_form.cpp" line="+59"/>
        <source> Change Phone Number </source>
        <translation> Modifier un numéro </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old Number</source>
        <translation>Ancien numéro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Number</source>
        <translation>Nouveau numéro</translation>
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
        <translation>Modifier le numéro partout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK, change the number</source>
        <translation>OK, modifier le numéro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Change Email Address</source>
        <translation> Modifier une adresse de courriel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Old Address</source>
        <translation>Ancienne adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New Address</source>
        <translation>Nouvelle adresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change the email address everywhere</source>
        <translation>Modifier l&apos;adresse partout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK, change the address</source>
        <translation>OK, modifier l&apos;adresse</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>%1 - Number/Address Changes</source>
        <translation>%1 - Modifier n°/adresse</translation>
    </message>
</context>
<context>
    <name>GroupMove</name>
    <message>
        <location filename="../src/groups/group_move.cpp" line="+119"/>
        <source>The group move journal %1 was not used: %2.</source>
        <translation>Le journal de déplacement de groupe %1 n&apos;a pas été utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It was set aside as %1.</source>
        <translation> Il a été mis de côté sous %1.</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>A group move that was cut short could not be finished: the groups it names now hold other names or contacts of their own.    <byte value="xd"/>
<byte value="xd"/>
Nothing was changed. The record of that move was kept as %1.    </source>
        <translation>Un déplacement de groupe interrompu n&apos;a pas pu être terminé&#xa0;: les groupes concernés ont maintenant d&apos;autres noms ou leurs propres contacts.    <byte value="xd"/>
<byte value="xd"/>
Rien n&apos;a été modifié. Le journal de ce déplacement a été gardé sous %1.    </translation>
    </message>
</context>
<context>
    <name>GroupNameForm</name>
    <message>
        <location filename="../src/groups/group_name_form.cpp" line="+40"/>
        <source>Group name and style</source>
        <translation>Nom et style du groupe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Bold</source>
        <translation> Gras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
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
        <translation>%1 - Groupe de la colonne %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Untitled Group</source>
        <translation>Groupe sans nom</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Untitled Group (1 contact)</source>
        <translation>Sans nom (1 contact)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Untitled Group (%n contacts)</source>
        <translation>
            <numerusform>Sans nom (%n contact)</numerusform>
            <numerusform>Sans nom (%n contacts)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Group %1, free</source>
        <translation>Groupe %1, libre</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Group %1: %2</source>
        <translation>Groupe %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+1"/>
        <source>Click to select</source>
        <translation>Cliquez pour choisir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already displayed in another column. - Drag to move.</source>
        <translation>Déjà dans une autre colonne. - Glissez pour déplacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to select - Drag to move</source>
        <translation>Cliquez pour choisir - Glissez pour déplacer</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The group was not moved.</source>
        <translation>Le groupe n&apos;a pas été déplacé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Another copy of the program changed group %1 while this list was open.    <byte value="xd"/>
<byte value="xd"/>
Nothing was moved. The list now shows the groups as they are saved.    </source>
        <translation>Une autre instance du programme a modifié le groupe %1 pendant que cette liste était ouverte.    <byte value="xd"/>
<byte value="xd"/>
Rien n&apos;a été déplacé. La liste montre maintenant les groupes tels qu&apos;ils sont enregistrés.    </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Group %1 has no name but still holds contacts or notes.    <byte value="xd"/>
<byte value="xd"/>
Moving group %2 there would delete them, so it was not moved.    <byte value="xd"/>
<byte value="xd"/>
Choose group %1 for a column to see what it holds.    </source>
        <translation>Le groupe %1 n&apos;a pas de nom mais contient encore des contacts ou des notes.    <byte value="xd"/>
<byte value="xd"/>
Y déplacer le groupe %2 les supprimerait&#xa0;: il n&apos;a donc pas été déplacé.    <byte value="xd"/>
<byte value="xd"/>
Choisissez le groupe %1 pour une colonne pour voir son contenu.    </translation>
    </message>
    <message>
        <location line="-235"/>
        <source>%1 - Choose a group for the contact</source>
        <translation>%1 - Choisir un groupe pour le contact</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>No empty slot left in this group.</source>
        <translation>Plus d&apos;emplacement libre dans ce groupe.</translation>
    </message>
</context>
<context>
    <name>HeaderExportMenu</name>
    <message>
        <location filename="../src/exchange/header_export_menu.cpp" line="+26"/>
        <source>Export this group…</source>
        <translation>Exporter ce groupe…</translation>
    </message>
</context>
<context>
    <name>ImportReportWindow</name>
    <message>
        <location filename="../src/exchange/import_report_window.cpp" line="+31"/>
        <source>Details of the import</source>
        <translation>Détails de l&apos;importation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>InternationalPrefix</name>
    <message>
        <location filename="../src/dialing/international_prefix.cpp" line="+30"/>
        <source>%1 was not read (%2); the international prefix is %3.</source>
        <translation>%1 n&apos;a pas été lu (%2)&#xa0;; le préfixe international est %3.</translation>
    </message>
</context>
<context>
    <name>KeptAction</name>
    <message>
        <location filename="../src/recovery/kept_action.cpp" line="+239"/>
        <location line="+8"/>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Emptied in the editor</source>
        <translation>Vidé dans l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry cut in the editor</source>
        <translation>Entrée coupée dans l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group cleared</source>
        <translation>Groupe vidé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global change</source>
        <translation>Modification globale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry deleted in the editor</source>
        <translation>Entrée supprimée dans l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removed by the address book</source>
        <translation>Retiré par le carnet d&apos;adresses</translation>
    </message>
</context>
<context>
    <name>KeptRows</name>
    <message>
        <location filename="../src/recovery/kept_rows.cpp" line="+20"/>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/mainwindow/main_window_header_keys.cpp" line="+80"/>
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
    <message>
        <location filename="../src/mainwindow/main_window.cpp" line="+68"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A group could not be prepared for showing; nothing saved was changed.</source>
        <translation>Un groupe n&apos;a pas pu être préparé pour l&apos;affichage&#xa0;; rien de ce qui est enregistré n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_build.cpp" line="+65"/>
        <source>Column %1 header</source>
        <translation>En-tête de la colonne %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dial</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_housekeeping.cpp" line="+74"/>
        <source>The contact could not be saved, so its text was kept in %1.

It is shown again when the program next starts.</source>
        <translation>Le contact n&apos;a pas pu être enregistré&#xa0;; son texte a été gardé dans %1.

Il sera de nouveau affiché au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>MainWindowButtons</name>
    <message>
        <location filename="../src/mainwindow/main_window_button_keys.cpp" line="+20"/>
        <source>&amp;Minimize</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Number/Address Changes</source>
        <translation>&amp;Modifier n°/adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orvane &amp;WebSite</source>
        <translation>Site &amp;Web Orvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Upgrades</source>
        <translation>Mi&amp;ses à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
</context>
<context>
    <name>MainWindowHeaders</name>
    <message>
        <location filename="../src/mainwindow/main_window_headers.cpp" line="+76"/>
        <location line="+6"/>
        <source>The group&apos;s name was not changed.</source>
        <translation>Le nom du groupe n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+6"/>
        <source>The group was not cleared.</source>
        <translation>Le groupe n&apos;a pas été vidé.</translation>
    </message>
</context>
<context>
    <name>MainWindowPointer</name>
    <message>
        <location filename="../src/mainwindow/main_window_pointer.cpp" line="+172"/>
        <location line="+7"/>
        <source>The contact was not copied.</source>
        <translation>Le contact n&apos;a pas été copié.</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>The contact was not moved.</source>
        <translation>Le contact n&apos;a pas été déplacé.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing was deleted.</source>
        <translation>Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The contact was not deleted.</source>
        <translation>Le contact n&apos;a pas été supprimé.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Another copy of the program changed this group since it was shown.

%1 The columns now show what is saved.</source>
        <translation>Une autre instance du programme a modifié ce groupe depuis son affichage.

%1 Les colonnes montrent maintenant ce qui est enregistré.</translation>
    </message>
</context>
<context>
    <name>MainWindowSearch</name>
    <message>
        <location filename="../src/mainwindow/main_window_search.cpp" line="+79"/>
        <source>Find what:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To find and find next:</source>
        <translation>Rechercher et suivant&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press ENTER</source>
        <translation>Tapez ENTRÉE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Found in the name</source>
        <translation>Trouvé dans le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found in the notes</source>
        <translation>Trouvé dans les notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found in the number</source>
        <translation>Trouvé dans le numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found in the number of entry %1</source>
        <translation>Trouvé dans le numéro de l&apos;entrée %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Found in the email address</source>
        <translation>Trouvé dans l&apos;adresse e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found in the email address of entry %1</source>
        <translation>Trouvé dans l&apos;adresse e-mail de l&apos;entrée %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Search complete !</source>
        <translation>Recherche terminée&#xa0;!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The group file %1 was skipped: %2. The search goes on with the other groups.</source>
        <translation>Le fichier de groupe %1 a été ignoré&#xa0;: %2. La recherche continue avec les autres groupes.</translation>
    </message>
</context>
<context>
    <name>MainWindowUndo</name>
    <message>
        <location filename="../src/mainwindow/main_window_undo.cpp" line="+38"/>
        <source>Not every contact was put back; what was not is still in &quot;Recently deleted…&quot;.</source>
        <translation>Tous les contacts n&apos;ont pas été remis&#xa0;; les autres restent dans «&#xa0;Supprimés récemment…&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MassDeleteQuestion</name>
    <message>
        <location filename="../src/sync/mass_delete_question.cpp" line="+11"/>
        <source>The address book no longer holds %1 of the %2 contacts here, and none of them were removed.

Remove them here too? They stay under &quot;Recently deleted…&quot;.</source>
        <translation>Le carnet d&apos;adresses ne contient plus %1 des %2 contacts d&apos;ici, et aucun n&apos;a été retiré.

Les retirer ici aussi&#xa0;? Ils restent dans «&#xa0;Supprimés récemment…&#xa0;».</translation>
    </message>
</context>
<context>
    <name>NetworkCarddavTransport</name>
    <message>
        <location filename="../src/sync/network_carddav_transport.cpp" line="+113"/>
        <source>The server sent the request on to %1, which is not the address set up (%2). The password was not sent there; the pass was stopped.</source>
        <translation>Le serveur a renvoyé la requête vers %1, qui n&apos;est pas l&apos;adresse configurée (%2). Le mot de passe n&apos;y a pas été envoyé&#xa0;; le passage a été arrêté.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s answer is larger than %1 MB; the pass was stopped.</source>
        <translation>La réponse du serveur dépasse %1 Mo&#xa0;; le passage a été arrêté.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Le certificat du serveur n&apos;est pas reconnu comme fiable.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server cannot be reached: %1</source>
        <translation>Le serveur est injoignable&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The server took too long to answer: the pass was stopped after waiting %n seconds for one answer.</source>
        <translation>
            <numerusform>Le serveur a mis trop de temps à répondre&#xa0;: le passage a été arrêté après %n seconde d&apos;attente d&apos;une réponse.</numerusform>
            <numerusform>Le serveur a mis trop de temps à répondre&#xa0;: le passage a été arrêté après %n secondes d&apos;attente d&apos;une réponse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotesBox</name>
    <message>
        <location filename="../src/ui/notes_box.cpp" line="+117"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>NumbersModule</name>
    <message>
        <location filename="../src/dialing/numbers_module.cpp" line="+19"/>
        <source>the number rules cannot be loaded; numbers are matched by their digits alone: %1</source>
        <translation>les règles des numéros ne peuvent pas être chargées ; les numéros sont comparés par leurs seuls chiffres : %1</translation>
    </message>
</context>
<context>
    <name>OfficeDirectory</name>
    <message>
        <location filename="../src/directory/office_directory.cpp" line="+52"/>
        <source>no password for the directory is kept: enter it in Options</source>
        <translation>aucun mot de passe n&apos;est conservé pour l&apos;annuaire&#xa0;: saisissez-le dans les Options</translation>
    </message>
</context>
<context>
    <name>PhoneAnswers</name>
    <message>
        <location filename="../src/startup/phone_answers.cpp" line="+47"/>
        <source>No password was given on standard input.</source>
        <translation>Aucun mot de passe n&apos;a été donné sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Le trousseau n&apos;a pas gardé le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Saved, but the test found: %1</source>
        <translation>Enregistré, mais le test a trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved and tested: %1</source>
        <translation>Enregistré et testé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No phone system is set up: use --phone-setup first.</source>
        <translation>Aucun standard téléphonique n&apos;est configuré&#xa0;: utilisez d&apos;abord --phone-setup.</translation>
    </message>
</context>
<context>
    <name>PhoneLink</name>
    <message>
        <location filename="../src/dialing/phone_link.cpp" line="+37"/>
        <location filename="../src/startup/program_start.cpp" line="+108"/>
        <source>&quot;%1&quot; cannot be dialled</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être composé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it holds a character that cannot be dialled</source>
        <translation>il contient un caractère qui ne peut pas être composé</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>the number is too long</source>
        <translation>le numéro est trop long</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the number is empty</source>
        <translation>le numéro est vide</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the number has no digits</source>
        <translation>le numéro ne contient aucun chiffre</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it is not a tel: or callto: link</source>
        <translation>ce n&apos;est pas un lien tel: ou callto:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+11"/>
        <source>the link has a broken % escape</source>
        <translation>le lien contient un échappement % défectueux</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>the link has a malformed parameter</source>
        <translation>le lien contient un paramètre mal formé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the extension is not a number</source>
        <translation>le poste n&apos;est pas un numéro</translation>
    </message>
</context>
<context>
    <name>PhoneModule</name>
    <message>
        <location filename="../src/phone/phone_module.cpp" line="+12"/>
        <source>Telvarin&apos;s phone system support (%1) is missing or damaged. Install Telvarin again to dial through the phone system.</source>
        <translation>Le module de standard téléphonique de Telvarin (%1) est absent ou endommagé. Réinstallez Telvarin pour composer via le standard téléphonique.</translation>
    </message>
</context>
<context>
    <name>PhoneSettings</name>
    <message>
        <location filename="../src/phone/phone_settings.cpp" line="+105"/>
        <source>Enter a SIP address such as sip:200@pbx.example.org.</source>
        <translation>Saisissez une adresse SIP comme sip:200@pbx.example.org.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a SIP address: it must start with sip: (as in sip:200@pbx.example.org).</source>
        <translation>%1 n&apos;est pas une adresse SIP&#xa0;: elle doit commencer par sip: (comme dans sip:200@pbx.example.org).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a SIP address: it holds a blank or a character a SIP address cannot hold.</source>
        <translation>%1 n&apos;est pas une adresse SIP&#xa0;: elle contient un espace ou un caractère qu&apos;une adresse SIP ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a SIP address: it names no phone system.</source>
        <translation>%1 n&apos;est pas une adresse SIP&#xa0;: elle ne désigne aucun standard téléphonique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 names no user: write it as sip:NUMBER@%2.</source>
        <translation>%1 ne désigne aucun utilisateur&#xa0;: écrivez l&apos;adresse sous la forme sip:NUMÉRO@%2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a SIP address: its port is no number from 1 to 65535.</source>
        <translation>%1 n&apos;est pas une adresse SIP&#xa0;: son port n&apos;est pas un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is a sips: address, which only TLS may carry: choose the TLS transport, or write the address with sip:.</source>
        <translation>%1 est une adresse sips:, que seul TLS peut transporter&#xa0;: choisissez le transport TLS, ou écrivez l&apos;adresse avec sip:.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter the user name the phone system knows you by.</source>
        <translation>Saisissez le nom d&apos;utilisateur sous lequel le standard téléphonique vous connaît.</translation>
    </message>
</context>
<context>
    <name>PhoneSystem</name>
    <message>
        <location filename="../src/phone/phone_road.cpp" line="+51"/>
        <source>No password for the phone system is kept. Enter it in Options.</source>
        <translation>Aucun mot de passe n&apos;est gardé pour le standard téléphonique. Saisissez-le dans les Options.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Le trousseau n&apos;a pas fourni le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/phone/phone_texts.cpp" line="+64"/>
        <source>The phone system answered, and your phone (%1) is there.</source>
        <translation>Le standard téléphonique a répondu, et votre téléphone (%1) est enregistré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your phone (%1) did not answer within %2 seconds.</source>
        <translation>Votre téléphone (%1) n&apos;a pas été décroché dans les %2 secondes.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>%1&apos;s number (%2) is busy.</source>
        <translation>Le numéro de %1 (%2) est occupé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 is busy.</source>
        <translation>Le numéro %1 est occupé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s number (%2) refused the call.</source>
        <translation>Le numéro de %1 (%2) a refusé l&apos;appel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 refused the call.</source>
        <translation>Le numéro %1 a refusé l&apos;appel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s number (%2) does not exist.</source>
        <translation>Le numéro de %1 (%2) n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 does not exist.</source>
        <translation>Le numéro %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s number (%2) did not answer.</source>
        <translation>Le numéro de %1 (%2) n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number %1 did not answer.</source>
        <translation>Le numéro %1 n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone system said of %1&apos;s number (%2): %3</source>
        <translation>Le standard téléphonique a répondu pour le numéro de %1 (%2) : %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone system said of the number %1: %2</source>
        <translation>Le standard téléphonique a répondu pour le numéro %1 : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your phone (%1) is busy.</source>
        <translation>Votre téléphone (%1) est occupé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your phone (%1) refused the call.</source>
        <translation>Votre téléphone (%1) a refusé l&apos;appel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The phone system said of your phone (%1): %2</source>
        <translation>Le standard téléphonique a répondu pour votre téléphone (%1) : %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The phone system refused the password for %1 (%2). Check it in Options.</source>
        <translation>Le standard téléphonique a refusé le mot de passe de %1 (%2). Vérifiez-le dans les Options.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your phone (%1) is not registered with the phone system now (%2). Is it switched on and connected?</source>
        <translation>Votre téléphone (%1) n&apos;est pas enregistré auprès du standard téléphonique en ce moment (%2). Est-il allumé et branché&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your phone does not take transfers (REFER refused: %1).</source>
        <translation>Votre téléphone n&apos;accepte pas les transferts (REFER refusé&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your phone took the number but did not say whether it called it. Look at your phone.</source>
        <translation>Votre téléphone a reçu le numéro mais n&apos;a pas indiqué s&apos;il l&apos;a composé. Regardez votre téléphone.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The phone system cannot be reached (%1).</source>
        <translation>Le standard téléphonique est injoignable (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The phone system does not answer.</source>
        <translation>Le standard téléphonique ne répond pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone system does not answer (%1).</source>
        <translation>Le standard téléphonique ne répond pas (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This port speaks no TLS (%1). Choose UDP or TCP in Options, or the phone system&apos;s TLS port.</source>
        <translation>Ce port ne parle pas TLS (%1). Choisissez UDP ou TCP dans les Options, ou le port TLS du standard téléphonique.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Calling your phone (%1): pick it up.</source>
        <translation>Appel de votre téléphone (%1) : décrochez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your phone (%1) is ringing: pick it up.</source>
        <translation>Votre téléphone (%1) sonne : décrochez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting you to %1 (%2).</source>
        <translation>Mise en relation avec %1 (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connecting you to %1.</source>
        <translation>Mise en relation avec %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your phone is calling %1 (%2).</source>
        <translation>Votre téléphone appelle %1 (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your phone is calling %1.</source>
        <translation>Votre téléphone appelle %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1&apos;s phone (%2) is ringing.</source>
        <translation>Le téléphone de %1 (%2) sonne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone of %1 is ringing.</source>
        <translation>Le téléphone du %1 sonne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected</source>
        <translation>En communication</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telvarin: %1</source>
        <translation>Telvarin&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extension %1: type it on your phone once the call is answered.</source>
        <translation>Poste %1 : composez-le sur votre téléphone une fois l&apos;appel décroché.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>The phone system stopped answering while your phone (%1) rang. Your phone may still ring: put it down if it does.</source>
        <translation>Le standard téléphonique a cessé de répondre pendant que votre téléphone (%1) sonnait. Votre téléphone sonne peut-être encore&#xa0;: si c&apos;est le cas, raccrochez.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The phone system&apos;s certificate is not trusted. Trust it only if this is the fingerprint your phone system&apos;s administrator gave you:
%1</source>
        <translation>Le certificat du standard téléphonique n&apos;est pas reconnu comme fiable. Ne lui faites confiance que si c&apos;est l&apos;empreinte que l&apos;administrateur du standard téléphonique vous a donnée&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The phone system&apos;s certificate is not trusted. Open Options, then Phone System…, and Test to see it and trust it.</source>
        <translation>Le certificat du standard téléphonique n&apos;est pas reconnu comme fiable. Ouvrez Options, puis Standard téléphonique…, et cliquez sur Tester pour le voir et lui faire confiance.</translation>
    </message>
</context>
<context>
    <name>PhoneSystemForm</name>
    <message>
        <location filename="../src/phone/phone_system_form.cpp" line="+40"/>
        <source> Phone System</source>
        <translation> Standard téléphonique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the account&apos;s number</source>
        <translation>le numéro du compte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>as kept in the secret store</source>
        <translation>tel que gardé dans le trousseau</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>My phone answers by itself</source>
        <translation>Mon téléphone décroche tout seul</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transfer (REFER)</source>
        <translation>Transfert (REFER)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect both calls (third-party control)</source>
        <translation>Relier les deux appels (contrôle par un tiers)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account:</source>
        <translation>Compte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your phone:</source>
        <translation>Votre téléphone&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outbound proxy:</source>
        <translation>Proxy sortant&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transport:</source>
        <translation>Transport&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Let your phone ring:</source>
        <translation>Laisser sonner&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connect the call:</source>
        <translation>Mise en relation&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trust this certificate</source>
        <translation>Faire confiance à ce certificat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program calls your own phone on this account; when you pick it up, your phone calls the number.</source>
        <translation>Le programme appelle votre propre téléphone sur ce compte&#xa0;; quand vous décrochez, votre téléphone compose le numéro.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Le trousseau n&apos;a pas gardé le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+28"/>
        <source>Enter the password: the secret store keeps none for this account.</source>
        <translation>Saisissez le mot de passe&#xa0;: le trousseau n&apos;en garde aucun pour ce compte.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>The phone system&apos;s settings were not changed.</source>
        <translation>Les réglages du standard téléphonique n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saved, but the test found: %1</source>
        <translation>Enregistré, mais le test a trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Le trousseau n&apos;a pas fourni le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Asking the phone system…</source>
        <translation>Interrogation du standard téléphonique…</translation>
    </message>
</context>
<context>
    <name>PhoneTarget</name>
    <message>
        <location filename="../src/phone/phone_target.cpp" line="+10"/>
        <source>There is no number to dial.</source>
        <translation>Il n&apos;y a aucun numéro à composer.</translation>
    </message>
</context>
<context>
    <name>PrintNotes</name>
    <message>
        <location filename="../src/editor/print_notes.cpp" line="+49"/>
        <source>the print support cannot be loaded: %1</source>
        <translation>le module d&apos;impression ne peut pas être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No printer is set up, so the notes cannot be printed. Set up a default printer and try again.</source>
        <translation>Aucune imprimante n&apos;est configurée&#xa0;: les notes ne peuvent pas être imprimées. Configurez une imprimante par défaut et réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The notes could not be sent to the printer.</source>
        <translation>Les notes n&apos;ont pas pu être envoyées à l&apos;imprimante.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The notes cannot be printed: Telvarin&apos;s print support (%1) is missing or damaged. Install Telvarin again to print.</source>
        <translation>Les notes ne peuvent pas être imprimées&#xa0;: le module d&apos;impression de Telvarin (%1) est absent ou endommagé. Réinstallez Telvarin pour imprimer.</translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <location filename="../src/platform/modules/program_module.cpp" line="+27"/>
        <source>%1 is in neither %2</source>
        <translation>%1 ne se trouve ni dans %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has no %2</source>
        <translation>%1 ne contient pas %2</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <location filename="../src/startup/program_start.cpp" line="+13"/>
        <source>Nothing was dialled: &quot;%1&quot; is not a phone number (%2).</source>
        <translation>Rien n&apos;a été composé&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un numéro de téléphone (%2).</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>That contact is in the %1 data set, which is not the one in use.</source>
        <translation>Ce contact se trouve dans le jeu de données %1, qui n&apos;est pas celui en cours.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Nothing was dialled: the program is still starting.</source>
        <translation>Rien n&apos;a été composé&#xa0;: le programme est encore en train de démarrer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another start of the program has not finished.</source>
        <translation>un autre démarrage du programme n&apos;est pas terminé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was dialled: another call is being dialled.</source>
        <translation>Rien n&apos;a été composé&#xa0;: un autre appel est en cours de numérotation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was dialled: the running copy refused the number.</source>
        <translation>Rien n&apos;a été composé&#xa0;: l&apos;instance en cours a refusé le numéro.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing was dialled: the running copy did not answer.</source>
        <translation>Rien n&apos;a été composé&#xa0;: l&apos;instance en cours n&apos;a pas répondu.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The contact was not opened; nothing saved was changed.</source>
        <translation>Le contact n&apos;a pas été ouvert&#xa0;; rien d&apos;enregistré n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>When the program last ended, a contact could not be saved. What was typed is kept in %1.</source>
        <translation>À la dernière fermeture du programme, un contact n&apos;a pas pu être enregistré. Ce qui avait été tapé est gardé dans %1.</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <location filename="../src/options/help_tables.cpp" line="+37"/>
        <location line="+55"/>
        <location line="+111"/>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Shows help for the item the mouse is over.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Affiche l&apos;aide de l&apos;élément sous la souris.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminders</source>
        <translation>Aide-mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the number and email for the contact that the mouse is over plus the start of any notes.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Affiche le numéro et le courriel du contact sous la souris, et le début de ses notes.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+52"/>
        <source>Contact Name</source>
        <translation>Nom du contact</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Click to add or edit a contact.<byte value="xd"/>
<byte value="xd"/>
Drag to move or delete.<byte value="xd"/>
<byte value="xd"/>
Right Drag to copy.</source>
        <translation>Cliquez pour ajouter ou modifier un contact.<byte value="xd"/>
<byte value="xd"/>
Faites-le glisser pour le déplacer ou le supprimer.<byte value="xd"/>
<byte value="xd"/>
Faites-le glisser avec le bouton droit pour le copier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click to add or edit a contact.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Cliquez pour ajouter ou modifier un contact.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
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
        <translation>Cliquez pour nommer ou renommer le groupe.<byte value="xd"/>
<byte value="xd"/>
Glissez-le dans la corbeille pour supprimer tous ses contacts.<byte value="xd"/>
Glissez-le sur un autre nom de groupe pour échanger les colonnes.<byte value="xd"/>
<byte value="xd"/>
Clic droit pour changer de groupe.<byte value="xd"/>
<byte value="xd"/>
Il y a 100 groupes&#xa0;; trois s&apos;affichent à la fois.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+57"/>
        <location line="+2"/>
        <source>Dial Button</source>
        <translation>Bouton Appeler</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Lift the handset and click here to dial this contact.</source>
        <translation>Décrochez le combiné et cliquez ici pour appeler ce contact.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <location line="+2"/>
        <source>Email Button</source>
        <translation>Bouton Courriel</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Start an email to this contact.</source>
        <translation>Écrire un courriel à ce contact.</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+74"/>
        <source>Trash Area</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Drag contacts or groups here to delete.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Faites glisser ici les contacts ou les groupes à supprimer.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name Search</source>
        <translation>Recherche de nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to search for a contact name.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Space Bar.<byte value="xd"/>
Also Ctrl+F or Alt+F.</source>
        <translation>Cliquez pour rechercher un nom de contact.<byte value="xd"/>
<byte value="xd"/>
Raccourci clavier = Espace.<byte value="xd"/>
Aussi Ctrl+F ou Alt+R.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number/Address Change</source>
        <translation>Modifier n°/adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If a number or address changes and it is listed more than once in the program, change it here to update all entries.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Ctrl+G or Alt+N.</source>
        <translation>Si un numéro ou une adresse qui figure plusieurs fois dans le programme change, modifiez-le ici pour mettre à jour toutes les entrées.<byte value="xd"/>
<byte value="xd"/>
Raccourci clavier = Ctrl+G ou Alt+M.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a hot key or screen edge button to activate.<byte value="xd"/>
<byte value="xd"/>
Set auto-minimize and select modem comport.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Ctrl+O or Alt+O.</source>
        <translation>Choisissez une touche ou un bord d&apos;écran pour appeler le programme.<byte value="xd"/>
<byte value="xd"/>
Réglez la réduction automatique et le port COM du modem.<byte value="xd"/>
<byte value="xd"/>
Raccourci clavier = Ctrl+O ou Alt+O.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrades</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click here to check you have the latest version.<byte value="xd"/>
<byte value="xd"/>
Shortcut key = Alt+U.</source>
        <translation>Cliquez ici pour vérifier que vous avez la dernière version.<byte value="xd"/>
<byte value="xd"/>
Raccourci clavier = Alt+S.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Getting Started</source>
        <translation>Pour commencer</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Click a name slot to add a contact.<byte value="xd"/>
<byte value="xd"/>
Tray menu, Import: contacts from a vCard or CSV file.<byte value="xd"/>
<byte value="xd"/>
Options: a function key or screen edge that brings this window up, and the modem port or the phone system to dial through.</source>
        <translation>Cliquez sur un emplacement pour ajouter un contact.<byte value="xd"/>
<byte value="xd"/>
Menu de la zone de notification, Importer&#xa0;: contacts d’un fichier vCard ou CSV.<byte value="xd"/>
<byte value="xd"/>
Options&#xa0;: touche de fonction ou bord d’écran pour ouvrir cette fenêtre, modem ou standard téléphonique pour appeler.</translation>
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
        <translation>Cliquez sur un emplacement pour ajouter un contact.<byte value="xd"/>
<byte value="xd"/>
Menu de la zone de notification, Importer&#xa0;: fichier vCard ou CSV.<byte value="xd"/>
<byte value="xd"/>
Un raccourci clavier du bureau lançant telvarin --toggle affiche cette fenêtre.<byte value="xd"/>
<byte value="xd"/>
Options&#xa0;: modem ou standard téléphonique.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click here: the phone system rings your own phone first. Pick it up, and it calls this contact.</source>
        <translation>Cliquez ici : le standard fait d&apos;abord sonner votre propre téléphone. Décrochez, et il appelle ce contact.</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+46"/>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Arrows, Home, End, Page Up/Down: move.<byte value="xd"/>
Enter or F2: add or edit.<byte value="xd"/>
Ctrl+D: dial.  Ctrl+E: email.<byte value="xd"/>
Ctrl+C: copy.  Delete: delete.<byte value="xd"/>
Ctrl+Shift+Arrow: move the contact.<byte value="xd"/>
Space: name search.</source>
        <translation>Flèches, Début, Fin, Page préc./suiv.&#xa0;: déplacer.<byte value="xd"/>
Entrée ou F2&#xa0;: ajouter ou modifier.<byte value="xd"/>
Ctrl+D&#xa0;: composer.  Ctrl+E&#xa0;: courriel.<byte value="xd"/>
Ctrl+C&#xa0;: copier.  Suppr&#xa0;: supprimer.<byte value="xd"/>
Ctrl+Maj+Flèche&#xa0;: déplacer le contact.<byte value="xd"/>
Espace&#xa0;: recherche de nom.</translation>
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
        <translation>Affiche l&apos;aide de l&apos;élément sous la souris.<byte value="xd"/>
<byte value="xd"/>
Avec les coordonnées saisies ci-dessous, composez ou écrivez d&apos;ici, et prenez des notes.<byte value="xd"/>
<byte value="xd"/>
Le numéro et le courriel d&apos;ici servent aussi dans la fenêtre principale.<byte value="xd"/>
<byte value="xd"/>
D&apos;autres numéros se saisissent à droite et s&apos;utilisent d&apos;ici.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter or edit the contact name here.<byte value="xd"/>
<byte value="xd"/>
The contact name is what is shown in the main window.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Saisissez ou modifiez ici le nom du contact.<byte value="xd"/>
<byte value="xd"/>
C&apos;est ce nom qui s&apos;affiche dans la fenêtre principale.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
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
        <translation>Espaces, tirets et parenthèses sont permis.<byte value="xd"/>
<byte value="xd"/>
Indicatif international en entier&#xa0;: 0033, et non +33.<byte value="xd"/>
<byte value="xd"/>
Pour une pause avant la ligne extérieure, mettez des virgules&#xa0;: une virgule = 2 secondes environ.<byte value="xd"/>
<byte value="xd"/>
Exemples<byte value="xd"/>
0,01 23 45 67 89<byte value="xd"/>
(01) 23 45 67 89<byte value="xd"/>
01-23-45-67-89</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Email Address</source>
        <translation>Adresse de courriel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the contact has an email address, enter it here.</source>
        <translation>Si le contact a une adresse de courriel, saisissez-la ici.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start an email to this email address.</source>
        <translation>Écrire un courriel à cette adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lift the handset and click here to dial.</source>
        <translation>Décrochez le combiné et cliquez ici pour composer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lift the handset and click here to dial this number.</source>
        <translation>Décrochez le combiné et cliquez ici pour composer ce numéro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight Color</source>
        <translation>Couleur de surlignage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select color to highlight the contact name on the main window.</source>
        <translation>Choisissez la couleur qui met en évidence le nom du contact dans la fenêtre principale.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freehand Notes</source>
        <translation>Notes libres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep any information you need about the contact here.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Notez ici tout ce dont vous avez besoin sur ce contact.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Additional Contacts</source>
        <translation>Contacts supplémentaires</translation>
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
        <translation>Cliquez pour ajouter ou modifier.<byte value="xd"/>
<byte value="xd"/>
Glissez pour déplacer ou supprimer.<byte value="xd"/>
<byte value="xd"/>
Ces emplacements reçoivent d&apos;autres numéros du contact.<byte value="xd"/>
<byte value="xd"/>
Vous pouvez aussi y mettre des numéros à appeler tout en prenant des notes sur ce contact.<byte value="xd"/>
<byte value="xd"/>
Pour déplacer ou copier vers un autre contact, utilisez le menu du clic droit.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arrows, Home, End, Page Up/Down: move.<byte value="xd"/>
Enter or F2: add or edit.<byte value="xd"/>
Ctrl+D: dial.  Ctrl+E: email.<byte value="xd"/>
Ctrl+X: cut.  Ctrl+C: copy.  Ctrl+V: paste.<byte value="xd"/>
Delete: delete.  Menu: the menu.<byte value="xd"/>
Ctrl+Shift+Up/Down: move the entry.</source>
        <translation>Flèches, Début, Fin, Page préc./suiv.&#xa0;: déplacer.<byte value="xd"/>
Entrée ou F2&#xa0;: ajouter ou modifier.<byte value="xd"/>
Ctrl+D&#xa0;: composer.  Ctrl+E&#xa0;: courriel.<byte value="xd"/>
Ctrl+X&#xa0;: couper.  Ctrl+C&#xa0;: copier.  Ctrl+V&#xa0;: coller.<byte value="xd"/>
Suppr&#xa0;: supprimer.  Menu&#xa0;: le menu.<byte value="xd"/>
Ctrl+Maj+Haut/Bas&#xa0;: déplacer l&apos;entrée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Additional Numbers</source>
        <translation>Numéros supplémentaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the number and email for the additional contact that the mouse is over.<byte value="xd"/>
<byte value="xd"/>
You can also click here to save and exit.</source>
        <translation>Affiche le numéro et le courriel de l&apos;entrée supplémentaire sous la souris.<byte value="xd"/>
<byte value="xd"/>
Un clic ici enregistre aussi et ferme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drop additional numbers here to delete.<byte value="xd"/>
<byte value="xd"/>
You can also click here to save and exit.</source>
        <translation>Déposez ici les numéros supplémentaires à supprimer.<byte value="xd"/>
<byte value="xd"/>
Un clic ici enregistre aussi et ferme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit Button</source>
        <translation>Bouton Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and exit to main window.<byte value="xd"/>
<byte value="xd"/>
You can also save and exit by clicking in the trash area or the top right number display box.</source>
        <translation>Enregistrer et revenir à la fenêtre principale.<byte value="xd"/>
<byte value="xd"/>
Un clic dans la corbeille ou dans l&apos;affichage du numéro en haut à droite fait de même.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the Notes</source>
        <translation>Imprimer les notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the left hand side of the button to print in portrait.<byte value="xd"/>
<byte value="xd"/>
Click the right hand side of the button to print in landscape.</source>
        <translation>Cliquez sur la partie gauche du bouton pour imprimer en portrait.<byte value="xd"/>
<byte value="xd"/>
Cliquez sur la partie droite pour imprimer en paysage.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The common data is on a %1 mount: two machines cannot be kept from writing it at once.</source>
        <translation>Les données communes sont sur un montage %1 : rien n&apos;y empêche deux machines d&apos;écrire en même temps.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The private data is on a %1 mount: two machines cannot be kept from writing it at once.</source>
        <translation>Les données privées sont sur un montage %1 : rien n&apos;y empêche deux machines d&apos;écrire en même temps.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
Not available on this Wayland desktop: set a keyboard shortcut in the desktop&apos;s settings that runs telvarin --toggle instead.</source>
        <translation><byte value="xd"/>
Non disponible sur ce bureau Wayland&#xa0;: créez plutôt dans les paramètres du bureau un raccourci clavier qui lance telvarin --toggle.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source><byte value="xd"/>
<byte value="xd"/>
This desktop shows no tray, so the program waits on the task bar instead. A tray extension (on GNOME: AppIndicator and KStatusNotifierItem Support) brings its icon back.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Ce bureau n&apos;affiche pas de zone de notification : le programme attend donc dans la barre des tâches. Une extension de zone de notification (sous GNOME : AppIndicator and KStatusNotifierItem Support) fait revenir son icône.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Shows help for the item that the mouse is over.</source>
        <translation>Affiche l&apos;aide de l&apos;élément sous la souris.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When quick help is turned off, the help area on the main window becomes an easy hit minimize button.</source>
        <translation>Sans l&apos;aide rapide, la zone d&apos;aide de la fenêtre principale devient un grand bouton pour réduire la fenêtre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto-Minimize</source>
        <translation>Réduction automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select this option to have the program minimize automatically whenever you dial a number or start an email from the main window.</source>
        <translation>Avec cette option, le programme se réduit de lui-même dès que vous composez un numéro ou commencez un courriel depuis la fenêtre principale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Function Key Activation</source>
        <translation>Appel par touche de fonction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can activate the program by function key.<byte value="xd"/>
<byte value="xd"/>
Choose a key that you do not regularly use in other programs.</source>
        <translation>Vous pouvez appeler le programme par une touche de fonction.<byte value="xd"/>
<byte value="xd"/>
Choisissez une touche dont vous ne vous servez guère dans d&apos;autres programmes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screen Edge Button</source>
        <translation>Bouton de bord d&apos;écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When you want to use the program, you can bring it to the foreground by clicking its icon in the task bar or by using the desktop&apos;s keys for switching windows (Alt+Tab on most desktops).<byte value="xd"/>
<byte value="xd"/>
For a faster method, select one or more of these buttons and an activation button will appear under the mouse whenever you touch the selected screen edge(s).<byte value="xd"/>
</source>
        <translation>Pour utiliser le programme, amenez-le au premier plan en cliquant sur son icône dans la barre des tâches ou avec les touches du bureau qui passent d&apos;une fenêtre à l&apos;autre (Alt+Tab sur la plupart des bureaux).<byte value="xd"/>
<byte value="xd"/>
Plus rapide&#xa0;: choisissez un ou plusieurs de ces bords, et un bouton d&apos;appel apparaît sous la souris dès qu&apos;elle touche un bord choisi.<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Contact Data Location</source>
        <translation>Emplacement des contacts</translation>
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
        <translation>Chaque utilisateur a ses propres contacts privés, auxquels aucun autre utilisateur n&apos;a accès.<byte value="xd"/>
<byte value="xd"/>
Les utilisateurs qui ont les droits d&apos;administrateur ont aussi accès à un jeu de données commun.<byte value="xd"/>
<byte value="xd"/>
Le jeu commun n&apos;est partagé qu&apos;entre administrateurs&#xa0;; les utilisateurs limités n&apos;y ont pas accès.<byte value="xd"/>
<byte value="xd"/>
Pour les sauvegardes&#xa0;: le jeu commun se trouve dans le dossier<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Le jeu privé se trouve dans le dossier<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start with the Desktop</source>
        <translation>Démarrer avec la session</translation>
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
    <message>
        <location line="+4"/>
        <source>Numbers Of</source>
        <translation>Numéros de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The country whose numbers you write without a country code: 020 7946 0018 written in the United Kingdom is +44 20 7946 0018.<byte value="xd"/>
<byte value="xd"/>
The search finds a number however it is stored, and a number written with a leading + is dialled through the international prefix.</source>
        <translation>Le pays des numéros que vous écrivez sans indicatif de pays : 020 7946 0018 écrit au Royaume-Uni est le +44 20 7946 0018.<byte value="xd"/>
<byte value="xd"/>
La recherche trouve un numéro quelle que soit la façon dont il est enregistré, et un numéro écrit avec un + en tête est composé avec le préfixe international.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dial Through</source>
        <translation>Composer via</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dial buttons dial through the modem on a serial port, or through your office phone system (SIP).<byte value="xd"/>
<byte value="xd"/>
Through the phone system, the program first rings your own phone; when you pick it up, your phone calls the number.<byte value="xd"/>
<byte value="xd"/>
Phone System… sets up the account, your phone and the password, and tests them. The same as telvarin --phone-setup, --phone-test and --phone-off on the command line.</source>
        <translation>Les boutons Appeler composent via le modem sur un port série, ou via le standard téléphonique de votre entreprise (SIP).<byte value="xd"/>
<byte value="xd"/>
Via le standard téléphonique, le programme fait d&apos;abord sonner votre propre téléphone&#xa0;; quand vous décrochez, votre téléphone compose le numéro.<byte value="xd"/>
<byte value="xd"/>
Standard téléphonique… configure le compte, votre téléphone et le mot de passe, et les teste. Comme telvarin --phone-setup, --phone-test et --phone-off en ligne de commande.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Office Directory</source>
        <translation>Annuaire de l&apos;entreprise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The search also finds your colleagues in the company&apos;s directory (LDAP), after your own contacts: with their numbers and email, to dial, to mail or to copy into a group.<byte value="xd"/>
<byte value="xd"/>
Office Directory… sets up the server, the search base and the attributes, and a bind name with its password, and tests them. The same as telvarin --directory-setup, --directory-test and --directory-off on the command line.</source>
        <translation>La recherche trouve aussi vos collègues dans l&apos;annuaire de l&apos;entreprise (LDAP), après vos propres contacts&#xa0;: avec leurs numéros et leur e-mail, pour les appeler, leur écrire ou les copier dans un groupe.<byte value="xd"/>
<byte value="xd"/>
Annuaire de l&apos;entreprise… configure le serveur, la base de recherche et les attributs, ainsi qu&apos;un nom de connexion avec son mot de passe, et les teste. Comme telvarin --directory-setup, --directory-test et --directory-off en ligne de commande.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telephone Modem Com Port</source>
        <translation>Port COM du modem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you have one telephone line connected to your PC, leave auto-find selected.<byte value="xd"/>
<byte value="xd"/>
If you have more than one line, auto-find will dial out on the modem connected to the lowest com port number. <byte value="xd"/>
<byte value="xd"/>
If that is not the modem you want to dial out on, select the com port for the modem you want to use.</source>
        <translation>Si une seule ligne téléphonique est reliée à votre PC, laissez «&#xa0;Automatique&#xa0;» choisi.<byte value="xd"/>
<byte value="xd"/>
S&apos;il y a plusieurs lignes, «&#xa0;Automatique&#xa0;» compose sur le modem du port COM au plus petit numéro. <byte value="xd"/>
<byte value="xd"/>
Si ce n&apos;est pas le modem voulu, choisissez le port COM du modem à utiliser.</translation>
    </message>
</context>
<context>
    <name>RecentlyDeletedForm</name>
    <message>
        <location filename="../src/recovery/recently_deleted_form.cpp" line="+46"/>
        <source>%1 - Recently deleted</source>
        <translation>%1 - Supprimés récemment</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search names, numbers and groups</source>
        <translation>Rechercher noms, numéros et groupes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recently deleted contacts</source>
        <translation>Contacts supprimés récemment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore all of this action</source>
        <translation>Tout restaurer de cette action</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deleted contacts and snapshots</source>
        <translation>Contacts supprimés et instantanés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted contacts</source>
        <translation>Contacts supprimés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>What was not put back is still listed here.</source>
        <translation>Ce qui n&apos;a pas été remis reste dans cette liste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recently deleted…</source>
        <translation>Supprimés récemment…</translation>
    </message>
</context>
<context>
    <name>Restoring</name>
    <message>
        <location filename="../src/recovery/restoring.cpp" line="+156"/>
        <source>the unnamed group %1</source>
        <translation>le groupe sans nom %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the group &quot;%1&quot;</source>
        <translation>le groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; was not undone: it was changed since, in row %2 of %3, and that change is kept. The earlier version stays in &quot;Recently deleted…&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été annulé&#xa0;: il a été modifié depuis, à la ligne %2 de %3, et cette modification est gardée. La version antérieure reste dans «&#xa0;Supprimés récemment…&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; was not restored: %2 has no empty row. It stays in &quot;Recently deleted…&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été restauré&#xa0;: %2 n&apos;a plus de ligne libre. Il reste dans «&#xa0;Supprimés récemment…&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is back in row %2 of %3.</source>
        <translation>«&#xa0;%1&#xa0;» est de retour à la ligne %2 de %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; went to row %2 of %3: its own row %4 is taken.</source>
        <translation>«&#xa0;%1&#xa0;» est allé à la ligne %2 de %3&#xa0;: sa ligne %4 est prise.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing was restored: another copy of the program restored it already.</source>
        <translation>Rien n&apos;a été restauré&#xa0;: une autre instance du programme l&apos;a déjà fait.</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <location filename="../src/store/save_failure.cpp" line="+20"/>
        <source>Another copy of the program, or another user&apos;s program, is working on the contacts just now. Try again in a moment.</source>
        <translation>Une autre instance du programme, ou le programme d&apos;un autre utilisateur, travaille sur les contacts en ce moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another copy of the program, or another program of %1&apos;s, is working on the contacts just now. Try again in a moment.</source>
        <translation>Une autre instance du programme, ou un autre programme de %1, travaille sur les contacts en ce moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a link, which the program does not follow.</source>
        <translation>%1 est un lien, que le programme ne suit pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a folder, where the program keeps a file.</source>
        <translation>%1 est un dossier, là où le programme garde un fichier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a plain file, which the program does not read or write.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire&#xa0;; le programme ne lit ni n&apos;écrit ce genre de fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than the program ever makes it, and was not read.</source>
        <translation>%1 est plus grand que le programme ne crée jamais ce fichier, et n&apos;a pas été lu.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SavePlace</name>
    <message>
        <location filename="../src/editor/save_place.cpp" line="+104"/>
        <source>the unnamed group %1</source>
        <translation>le groupe sans nom %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the group &quot;%1&quot;</source>
        <translation>le groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>row %1 of %2</source>
        <translation>ligne %1 de %2</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <location filename="../src/platform/desktop/secret_store.h" line="+44"/>
        <source>No secret store is running: install and start GNOME Keyring or KWallet, or log in to a desktop that starts one.</source>
        <translation>Aucun trousseau n&apos;est lancé&#xa0;: installez et lancez GNOME Keyring ou KWallet, ou ouvrez une session sur un bureau qui en lance un.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password was not saved: the keyring was not unlocked</source>
        <translation>Le mot de passe n’a pas été enregistré&#xa0;: le trousseau n’a pas été déverrouillé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password was not read: the keyring was not unlocked</source>
        <translation>Le mot de passe n’a pas été lu&#xa0;: le trousseau n’a pas été déverrouillé</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../src/store/session.cpp" line="+158"/>
        <source>The disk that holds the common data set in %1 is full.

The common data set is shown, but nothing can be saved to it until space is freed on that disk. Your choice of data set is kept.</source>
        <translation>Le disque du jeu de données commun dans %1 est plein.

Le jeu commun est affiché, mais rien ne peut y être enregistré tant que de la place n&apos;est pas libérée sur ce disque. Votre choix de jeu de données est gardé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The common data set in %1 cannot be written with your rights, so your private data set is used instead.

</source>
        <translation>Vos droits ne permettent pas d&apos;écrire dans le jeu de données commun de %1&#xa0;: votre jeu privé est utilisé à la place.

</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The common data set in %1 cannot be written with your rights. Nothing was done, to it or to your private data set.

</source>
        <translation>Vos droits ne permettent pas d&apos;écrire dans le jeu de données commun de %1. Rien n&apos;a été fait, ni à lui ni à votre jeu privé.

</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 belongs to %2, and only its owner may write it. It opens to the whole group the next time %2 starts the program on the common data set. Or ask whoever looks after this computer to let the group write it.</source>
        <translation>%1 appartient à %2, et seul son propriétaire peut y écrire. Il s&apos;ouvrira à tout le groupe la prochaine fois que %2 lancera le programme sur le jeu commun. Vous pouvez aussi demander à la personne qui gère cet ordinateur d&apos;y donner l&apos;accès en écriture au groupe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ask whoever looks after this computer to let you write that folder and its files (for example by adding you to its group).</source>
        <translation>Demandez à la personne qui gère cet ordinateur de vous donner l&apos;accès en écriture à ce dossier et à ses fichiers (par exemple en vous ajoutant à son groupe).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was planted in the common folder where the program keeps a file: %2. Ask whoever looks after this computer to remove it.</source>
        <translation>%1 a été déposé dans le dossier commun, là où le programme garde un fichier&#xa0;: %2. Demandez à la personne qui gère cet ordinateur de le retirer.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/store/settings.cpp" line="+28"/>
        <source>The settings file %1 was not used: %2.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas été utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It was set aside as %1.</source>
        <translation> Il a été mis de côté sous %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> The program starts with its default settings.</source>
        <translation> Le programme démarre avec ses réglages par défaut.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <location filename="../src/options/settings_form.cpp" line="+68"/>
        <source> Options</source>
        <translation> Options</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Quick Help......................................</source>
        <extracomment>The dots run on to the buttons and are cut off there; keep plenty of them.</extracomment>
        <translation>Aide rapide.....................................</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimize after dialing.....................</source>
        <extracomment>The dots run on to the buttons and are cut off there; keep plenty of them.</extracomment>
        <translation>Réduire après l&apos;appel......................</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Activation - By Function Key </source>
        <translation>Appel - par touche de fonction </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Contact Data Location</source>
        <translation>Emplacement des contacts</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Administrator User&apos;s Common Data</source>
        <translation>Données communes des administrateurs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modem Port </source>
        <translation>Port du modem </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-Find</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize after dialing</source>
        <translation>Réduire après l&apos;appel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation by function key</source>
        <translation>Appel par touche de fonction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact data location</source>
        <translation>Emplacement des contacts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modem port</source>
        <translation>Port du modem</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Dial through</source>
        <translation>Composer via</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Activation by screen edge button</source>
        <translation>Appel par bord d&apos;écran</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Actvation - By Screen Edge Button</source>
        <extracomment>The English caption is spelled so on purpose, as the program has always shown it; translate it as &quot;Activation - By Screen Edge Button&quot;.</extracomment>
        <translation>Appel - par bord d&apos;écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start with the desktop session</source>
        <translation>Démarrer avec la session</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the modem</source>
        <translation>le modem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the phone system</source>
        <translation>le standard tél.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phone System…</source>
        <translation>Standard téléphonique…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Numbers of</source>
        <translation>Numéros de</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the desktop&apos;s country (none)</source>
        <translation>le pays du bureau (aucun)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the desktop&apos;s country (%1)</source>
        <translation>le pays du bureau (%1)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Numbers are read as before.</source>
        <translation>Les numéros sont lus comme avant.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Office Directory…</source>
        <translation>Annuaire de l&apos;entreprise…</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The Dial buttons go on dialling as before.</source>
        <translation>Les boutons Appeler continuent de composer comme avant.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1&apos;s Private Data</source>
        <translation>Données privées de %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The setting is used until the program ends, but the next start will not have it.</source>
        <translation>Le réglage vaut jusqu&apos;à la fin du programme, mais pas au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>This desktop&apos;s keyboard settings cannot be set from here. Set a shortcut there for %1 that runs:
%2</source>
        <translation>Les raccourcis clavier de ce bureau ne peuvent pas être réglés d&apos;ici. Créez-y pour %1 un raccourci qui lance&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The desktop&apos;s keyboard settings could not be changed. Set a shortcut there for %1 that runs:
%2</source>
        <translation>Les raccourcis clavier du bureau n&apos;ont pas pu être modifiés. Créez-y pour %1 un raccourci qui lance&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The start with the desktop session could not be changed: %1</source>
        <translation>Le démarrage avec la session n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SharedFolderWarning</name>
    <message>
        <location filename="../src/store/shared_folder_warning.cpp" line="+17"/>
        <source>%1 is on a %2 mount, which cannot keep two machines from writing it at once: use it from one machine at a time.</source>
        <translation>%1 se trouve sur un montage %2 qui ne peut pas empêcher deux machines d&apos;y écrire en même temps : utilisez-le depuis une seule machine à la fois.</translation>
    </message>
</context>
<context>
    <name>Snapshots</name>
    <message>
        <location filename="../src/recovery/snapshots.cpp" line="+216"/>
        <source>&quot;%1&quot; is not a snapshot&apos;s name: give its day as yyyy-mm-dd.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nom d&apos;instantané&#xa0;: indiquez son jour sous la forme aaaa-mm-jj.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no snapshot of %1 in %2.%3</source>
        <translation>Il n&apos;y a pas d&apos;instantané du %1 dans %2.%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> There are none yet.</source>
        <translation> Il n&apos;y en a encore aucun.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> There are: %1.</source>
        <translation> Il y a&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The snapshot %1 was not restored: its file %2 cannot be used (%3). Nothing was changed.</source>
        <translation>L&apos;instantané %1 n&apos;a pas été restauré&#xa0;: son fichier %2 est inutilisable (%3). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The snapshot %1 was not restored; nothing was changed.</source>
        <translation>L&apos;instantané %1 n&apos;a pas été restauré&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The snapshot was not restored completely; the files as they were before are kept in the snapshot %1.</source>
        <translation>L&apos;instantané n&apos;a pas été entièrement restauré&#xa0;; les fichiers tels qu&apos;ils étaient avant sont gardés dans l&apos;instantané %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The files of %1 are back. The files as they were before are kept in the snapshot %2.</source>
        <translation>Les fichiers du %1 sont de retour. Les fichiers tels qu&apos;ils étaient avant sont gardés dans l&apos;instantané %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Today&apos;s snapshot of the contacts in %1 was not taken; your changes are saved as always.</source>
        <translation>L&apos;instantané du jour des contacts de %1 n&apos;a pas été pris&#xa0;; vos modifications sont enregistrées comme toujours.</translation>
    </message>
</context>
<context>
    <name>SnapshotsPage</name>
    <message>
        <location filename="../src/recovery/snapshots_page.cpp" line="+31"/>
        <source>%1, %2 (before a restore)</source>
        <translation>%1, %2 (avant une restauration)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Daily snapshots</source>
        <translation>Instantanés quotidiens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Put the contacts of %1 back in place of all the contacts of now?

The contacts of now are kept as one more snapshot first.</source>
        <translation>Remettre les contacts du %1 à la place de tous les contacts actuels&#xa0;?

Les contacts actuels sont d’abord gardés comme un instantané de plus.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The list shows the snapshots as they are now.</source>
        <translation>La liste montre les instantanés tels qu’ils sont maintenant.</translation>
    </message>
</context>
<context>
    <name>SyncAnswers</name>
    <message>
        <location filename="../src/startup/sync_answers.cpp" line="+77"/>
        <source>To remove them here too, run: %1</source>
        <translation>Pour les retirer ici aussi, lancez&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No password was given on standard input.</source>
        <translation>Aucun mot de passe n&apos;a été donné sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Le trousseau n&apos;a pas gardé le mot de passe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SyncForm</name>
    <message>
        <location filename="../src/sync/sync_form.cpp" line="+22"/>
        <source>The server&apos;s certificate is not trusted. Trust it only if this is the fingerprint your server&apos;s administrator gave you:
%1</source>
        <translation>Le certificat du serveur n&apos;est pas reconnu comme fiable. Ne lui faites confiance que si c&apos;est l&apos;empreinte que l&apos;administrateur du serveur vous a donnée&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wrong user name or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This address is not an address book.</source>
        <translation>Cette adresse n&apos;est pas un carnet d&apos;adresses.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+229"/>
        <source>(kept in the secret store)</source>
        <translation>(dans le trousseau)</translation>
    </message>
    <message>
        <location line="-228"/>
        <location filename="../src/sync/sync_settings.cpp" line="+99"/>
        <source>Private contacts</source>
        <translation>Contacts privés</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/sync/sync_settings.cpp" line="-1"/>
        <source>Common contacts</source>
        <translation>Contacts communs</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keeps in step</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address book:</source>
        <translation>Carnet d&apos;adresses&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keeps in step:</source>
        <translation>Synchroniser&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No test yet</source>
        <translation>Pas encore testé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test result</source>
        <translation>Résultat du test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trust this certificate</source>
        <translation>Faire confiance à ce certificat</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Enter the user name.</source>
        <translation>Saisissez le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Le trousseau n&apos;a pas fourni le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Testing…</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The address book answers: the settings work.</source>
        <translation>Le carnet d&apos;adresses répond&#xa0;: les réglages fonctionnent.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Enter the password.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The secret store did not keep the password: %1</source>
        <translation>Le trousseau n&apos;a pas gardé le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The settings could not be saved in %1.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>No pass yet</source>
        <translation>Pas encore de passage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pass</source>
        <translation>Passage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
</context>
<context>
    <name>SyncMenu</name>
    <message>
        <location filename="../src/sync/sync_menu.cpp" line="+8"/>
        <source>Sync…</source>
        <translation>Synchroniser…</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <location filename="../src/sync/sync_module.cpp" line="+18"/>
        <source>the sync support cannot be loaded: %1</source>
        <translation>le module de synchronisation ne peut pas être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Telvarin&apos;s sync support (%1) is missing or damaged. Install Telvarin again to sync.</source>
        <translation>Le module de synchronisation de Telvarin (%1) est absent ou endommagé. Réinstallez Telvarin pour synchroniser.</translation>
    </message>
</context>
<context>
    <name>SyncPass</name>
    <message>
        <location filename="../src/sync/sync_pass.cpp" line="+316"/>
        <source>%1: changed on both sides; no empty slot for the server&apos;s version</source>
        <translation>%1&#xa0;: modifié des deux côtés&#xa0;; pas d&apos;emplacement libre pour la version du serveur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the server&apos;s version is in group %2 slot %3, yours in group %4 slot %5</source>
        <translation>%1&#xa0;: la version du serveur est dans le groupe %2, emplacement %3, la vôtre dans le groupe %4, emplacement %5</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>Changed on both sides, both versions kept:</source>
        <translation>Modifiés des deux côtés, les deux versions sont gardées&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shown cut (the server keeps them whole until you edit them):</source>
        <translation>Affichés coupés (le serveur les garde entiers tant que vous ne les modifiez pas)&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No room for:</source>
        <translation>Pas de place pour&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address book no longer holds %1 of the %2 contacts here; none of them were removed.</source>
        <translation>Le carnet d&apos;adresses ne contient plus %1 des %2 contacts d&apos;ici&#xa0;; aucun n&apos;a été retiré.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pass did not finish: %1</source>
        <translation>Le passage n&apos;a pas abouti&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SyncProgress</name>
    <message>
        <location filename="../src/sync/sync_progress.cpp" line="+12"/>
        <source>Receiving cards: %1 of %2</source>
        <translation>Réception des fiches&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sending cards: %1 of %2</source>
        <translation>Envoi des fiches&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing contacts here: %1 of %2</source>
        <translation>Enregistrement des contacts ici&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <location filename="../src/sync/sync_result_text.cpp" line="+19"/>
        <source>1 contact arrived</source>
        <translation>1 contact est arrivé</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln contacts arrived</source>
        <translation>
            <numerusform>%Ln contact est arrivé</numerusform>
            <numerusform>%Ln contacts sont arrivés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing arrived</source>
        <translation>rien n&apos;est arrivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 changed here went up</source>
        <translation>1 modifié ici a été envoyé</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln changed here went up</source>
        <translation>
            <numerusform>%Ln modifié ici a été envoyé</numerusform>
            <numerusform>%Ln modifiés ici ont été envoyés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing went up</source>
        <translation>rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 deleted here</source>
        <translation>1 supprimé ici</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln deleted here</source>
        <translation>
            <numerusform>%Ln supprimé ici</numerusform>
            <numerusform>%Ln supprimés ici</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 deleted on the server</source>
        <translation>1 supprimé sur le serveur</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%Ln deleted on the server</source>
        <translation>
            <numerusform>%Ln supprimé sur le serveur</numerusform>
            <numerusform>%Ln supprimés sur le serveur</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing deleted</source>
        <translation>rien supprimé</translation>
    </message>
</context>
<context>
    <name>SyncRun</name>
    <message>
        <location filename="../src/sync/sync_run.cpp" line="+16"/>
        <source>No address book is set up to sync with.</source>
        <translation>Aucun carnet d&apos;adresses n&apos;est configuré pour la synchronisation.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No password is kept for the address book.</source>
        <translation>Aucun mot de passe n&apos;est gardé pour le carnet d&apos;adresses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secret store did not give the password: %1</source>
        <translation>Le trousseau n&apos;a pas fourni le mot de passe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SyncScheduler</name>
    <message>
        <location filename="../src/sync/sync_scheduler.cpp" line="+20"/>
        <source>Sync failed at %1: %2</source>
        <translation>Échec de la synchronisation à %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>The address book could not be synced: %1</source>
        <translation>Le carnet d&apos;adresses n&apos;a pas pu être synchronisé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Synced at %1: %2</source>
        <translation>Synchronisé à %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Stopped at %1; the next pass does the rest. %2</source>
        <translation>Arrêté à %1&#xa0;; le prochain passage fera le reste. %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Syncing…</source>
        <translation>Synchronisation en cours…</translation>
    </message>
</context>
<context>
    <name>SyncSettings</name>
    <message>
        <location filename="../src/sync/sync_settings.cpp" line="-27"/>
        <source>Enter the address book&apos;s address.</source>
        <translation>Saisissez l&apos;adresse du carnet d&apos;adresses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a web address.</source>
        <translation>Ce n&apos;est pas une adresse web.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the user name in its own field, not in the address.</source>
        <translation>Saisissez le nom d&apos;utilisateur dans son propre champ, pas dans l&apos;adresse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use https: plain http would send the password unprotected.</source>
        <translation>Utilisez https&#xa0;: en http, le mot de passe serait envoyé sans protection.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address must start with https://.</source>
        <translation>L&apos;adresse doit commencer par https://.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not set up: no contacts are kept in step with a server.</source>
        <translation>Non configuré&#xa0;: aucun contact n&apos;est synchronisé avec un serveur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keeps %1 in step with %2</source>
        <translation>Synchronise «&#xa0;%1&#xa0;» avec %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/activation/tray_icon.cpp" line="+18"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+27"/>
        <location line="+1"/>
        <location line="+6"/>
        <source>Dialer</source>
        <extracomment>The tray icon&apos;s tip: what the program is, a telephone dialer.</extracomment>
        <translation>Numéroteur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calls…</source>
        <translation>Appels…</translation>
    </message>
</context>
<context>
    <name>UnplacedEditQuestion</name>
    <message>
        <location filename="../src/editor/unplaced_edit_question.cpp" line="+20"/>
        <source>Another copy of the program changed this contact while you were editing it, and its group has no empty slot left.

Your edit was not saved. You can save it as a new contact in another group, copy its text to keep it elsewhere, or discard it.</source>
        <translation>Une autre instance du programme a modifié ce contact pendant que vous le modifiiez, et son groupe n&apos;a plus d&apos;emplacement libre.

Votre modification n&apos;a pas été enregistrée. Vous pouvez l&apos;enregistrer comme nouveau contact dans un autre groupe, copier son texte pour le garder ailleurs, ou l&apos;abandonner.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The text of the contact is on the clipboard.</source>
        <translation>Le texte du contact est dans le presse-papiers.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save in Another Group…</source>
        <translation>Enregistrer dans un autre groupe…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discard…</source>
        <translation>Abandonner…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <source>Keep Editing</source>
        <translation>Continuer la modification</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Discard your edit of &quot;%1&quot;?

What you typed since it was last saved is lost; the contact stays as the other copy saved it.</source>
        <translation>Abandonner votre modification de «&#xa0;%1&#xa0;»&#xa0;?

Ce que vous avez saisi depuis le dernier enregistrement est perdu&#xa0;; le contact reste tel que l&apos;autre instance l&apos;a enregistré.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Discard Edit</source>
        <translation>Abandonner la modification</translation>
    </message>
</context>
<context>
    <name>UserCountry</name>
    <message>
        <location filename="../src/dialing/user_country.cpp" line="+38"/>
        <source>%1 was not read (%2); numbers are read as the desktop&apos;s locale writes them.</source>
        <translation>%1 n&apos;a pas été lu (%2) ; les numéros sont lus comme les écrivent les paramètres régionaux du bureau.</translation>
    </message>
</context>
<context>
    <name>VcardReader</name>
    <message>
        <location filename="../src/exchange/vcard_reader.cpp" line="+27"/>
        <source>organisations</source>
        <translation>organisations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>titles</source>
        <translation>titres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>addresses</source>
        <translation>adresses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>birthdays</source>
        <translation>anniversaires de naissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>anniversaries</source>
        <translation>anniversaires</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>nicknames</source>
        <translation>surnoms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>web addresses</source>
        <translation>adresses web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>photos</source>
        <translation>photos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logos</source>
        <translation>logos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>roles</source>
        <translation>rôles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>messaging addresses</source>
        <translation>adresses de messagerie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>positions</source>
        <translation>positions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time zones</source>
        <translation>fuseaux horaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>genders</source>
        <translation>genres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>address labels</source>
        <translation>étiquettes d&apos;adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sounds</source>
        <translation>sons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>keys</source>
        <translation>clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>related people</source>
        <translation>personnes liées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>languages</source>
        <translation>langues</translation>
    </message>
</context>
<context>
    <name>X11Display</name>
    <message>
        <location filename="../src/platform/x11/x11_display.cpp" line="+11"/>
        <source>no X11 display is set (DISPLAY is empty)</source>
        <translation>aucun affichage X11 n&apos;est défini (DISPLAY est vide)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the X11 display %1 cannot be opened</source>
        <translation>l&apos;affichage X11 %1 ne peut pas être ouvert</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/main.cpp" line="+32"/>
        <source>Unexpected error: %1</source>
        <translation>Erreur inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Telvarin needs an X11 display (or XWayland), and %1.</source>
        <translation>Telvarin a besoin d&apos;un affichage X11 (ou de XWayland), mais %1.</translation>
    </message>
</context>
<context>
    <name>platform::PortalShortcut</name>
    <message>
        <location filename="../src/platform/desktop/portal_shortcut.cpp" line="+116"/>
        <source>Bring Telvarin up or put it away</source>
        <translation>Afficher Telvarin ou le ranger</translation>
    </message>
</context>
</TS>
