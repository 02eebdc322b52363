<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>analysis_texts</name>
    <message>
        <source>Analyse du comportement des programmes</source>
        <translation>Analysis of the programs&apos; behaviour</translation>
    </message>
    <message>
        <source>Aucune remarque sur le comportement des programmes</source>
        <translation>No remarks on the programs&apos; behaviour</translation>
    </message>
    <message>
        <source>%1 erreur</source>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 erreurs</source>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>%1 avertissement</source>
        <translation>%1 warning</translation>
    </message>
    <message>
        <source>%1 avertissements</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>%1 information</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>%1 informations</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>error</translation>
    </message>
    <message>
        <source>avertissement</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>information</source>
        <translation>note</translation>
    </message>
    <message>
        <source>erreur : %1 (pgm:%2 ligne:%3)</source>
        <translation>error: %1 (pgm:%2 line:%3)</translation>
    </message>
    <message>
        <source>avertissement : %1 (pgm:%2 ligne:%3)</source>
        <translation>warning: %1 (pgm:%2 line:%3)</translation>
    </message>
    <message>
        <source>information : %1 (pgm:%2 ligne:%3)</source>
        <translation>note: %1 (pgm:%2 line:%3)</translation>
    </message>
    <message>
        <source>Le programme %1 peut aller au-delà de sa dernière ligne sans &quot;Fin du programme&quot; : il continue dans le programme %2</source>
        <translation>Program %1 can run past its last line without &quot;End of the program&quot;: it goes on into program %2</translation>
    </message>
    <message>
        <source>Le programme %1 peut aller au-delà de sa dernière ligne sans &quot;Fin du programme&quot; : il continue au-delà du dernier programme</source>
        <translation>Program %1 can run past its last line without &quot;End of the program&quot;: it goes on past the last program</translation>
    </message>
    <message>
        <source>&quot;Retour de sous programme&quot; atteint sans appel depuis le début du programme %1</source>
        <translation>&quot;Return from subprogram&quot; reached without a call from the start of program %1</translation>
    </message>
    <message>
        <source>Le programme %1 commence par le sous-programme %2 : lancé seul, il atteint un retour sans appel</source>
        <translation>Program %1 starts with the subprogram %2: started on its own, it reaches a return without a call</translation>
    </message>
    <message>
        <source>Le sous-programme %1 peut atteindre &quot;Fin du programme&quot; avant son retour</source>
        <translation>The subprogram %1 can reach &quot;End of the program&quot; before its return</translation>
    </message>
    <message>
        <source>Le sous-programme %1 ne revient jamais : il boucle sans fin</source>
        <translation>The subprogram %1 never returns: it loops without end</translation>
    </message>
    <message>
        <source>Appel récursif de %1 : le sous-programme est appelé pendant qu&apos;il s&apos;exécute, la pile du robot déborde</source>
        <translation>Recursive call of %1: the subprogram is called while it runs, the robot&apos;s stack overflows</translation>
    </message>
    <message>
        <source>Boucle sans attente ni mouvement du moteur pas à pas : le temps ne passe pas dans cette boucle</source>
        <translation>Loop without a wait or a stepper motor move: no time passes in this loop</translation>
    </message>
    <message>
        <source>Ligne jamais exécutée : aucun chemin n&apos;y mène</source>
        <translation>Line never run: no path leads to it</translation>
    </message>
    <message>
        <source>Lignes %1 à %2 jamais exécutées : aucun chemin n&apos;y mène</source>
        <translation>Lines %1 to %2 never run: no path leads to them</translation>
    </message>
    <message>
        <source>Le label %1 est défini mais jamais utilisé</source>
        <translation>The label %1 is defined but never used</translation>
    </message>
    <message>
        <source>Appel de %1, défini dans le programme %2</source>
        <translation>Call of %1, defined in program %2</translation>
    </message>
    <message>
        <source>Saut vers %1, défini dans le programme %2</source>
        <translation>Jump to %1, defined in program %2</translation>
    </message>
    <message>
        <source>Le déplacement du pas à pas de la ligne %1 est remplacé avant sa fin : %2 pas non faits ; ajoutez une attente de %3 ms</source>
        <translation>The stepper move of line %1 is replaced before its end: %2 steps not made; add a wait of %3 ms</translation>
    </message>
    <message>
        <source>Le déplacement du pas à pas de la ligne %1 est coupé par la fin du programme : %2 pas non faits ; ajoutez une attente de %3 ms</source>
        <translation>The stepper move of line %1 is cut by the end of the program: %2 steps not made; add a wait of %3 ms</translation>
    </message>
    <message>
        <source>Mise en route des moteurs DC sans moteur sélectionné</source>
        <translation>DC motors started with no motor selected</translation>
    </message>
    <message>
        <source>Arrêt des moteurs sans moteur sélectionné</source>
        <translation>Motors stopped with no motor selected</translation>
    </message>
    <message>
        <source>Mise en roue libre sans moteur sélectionné</source>
        <translation>Free run with no motor selected</translation>
    </message>
    <message>
        <source>Mouvement du moteur pas à pas de 0 pas</source>
        <translation>Stepper motor move of 0 steps</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : champ %1 = %2 pour une action qui ne s&apos;en sert pas</source>
        <translation>Value the editor cannot make: field %1 = %2 for an action that does not use it</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : champ %1 = %2 (0 ou 1)</source>
        <translation>Value the editor cannot make: field %1 = %2 (0 or 1)</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : nombre de pas -128 (-127 à 127)</source>
        <translation>Value the editor cannot make: -128 steps (-127 to 127)</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : délai de %1 ms (1 à 32767)</source>
        <translation>Value the editor cannot make: delay of %1 ms (1 to 32767)</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : label vide</source>
        <translation>Value the editor cannot make: empty label</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : label de plus de 40 caractères</source>
        <translation>Value the editor cannot make: label of more than 40 characters</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : octets après la fin du label</source>
        <translation>Value the editor cannot make: bytes after the label&apos;s end</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : texte de label pour une action qui ne s&apos;en sert pas</source>
        <translation>Value the editor cannot make: label text for an action that does not use it</translation>
    </message>
    <message>
        <source>Valeur que l&apos;éditeur ne peut pas produire : octets réservés non nuls</source>
        <translation>Value the editor cannot make: reserved bytes not zero</translation>
    </message>
</context>
<context>
    <name>class_texts</name>
    <message>
        <source>Classe - %1</source>
        <translation>Class - %1</translation>
    </message>
    <message>
        <source>Ouvrir le dossier d&apos;une classe</source>
        <translation>Open a class&apos;s folder</translation>
    </message>
    <message>
        <source>&amp;Référence :</source>
        <translation>&amp;Reference:</translation>
    </message>
    <message>
        <source>&amp;Attentes :</source>
        <translation>E&amp;xpectations:</translation>
    </message>
    <message>
        <source>Parcourir ...</source>
        <translation>Browse ...</translation>
    </message>
    <message>
        <source>Parcourir pour la référence</source>
        <translation>Browse for the reference</translation>
    </message>
    <message>
        <source>Parcourir pour les attentes</source>
        <translation>Browse for the expectations</translation>
    </message>
    <message>
        <source>Choisir la référence de la classe</source>
        <translation>Choose the class&apos;s reference</translation>
    </message>
    <message>
        <source>Choisir le fichier des attentes</source>
        <translation>Choose the expectations file</translation>
    </message>
    <message>
        <source>Fichier pgm (*.pgm)|*.pgm|Texte (*.txt)|*.txt|Fichier HEX (*.hex)|*.hex|Tous (*.*)|*.*</source>
        <translation>pgm file (*.pgm)|*.pgm|Text (*.txt)|*.txt|HEX file (*.hex)|*.hex|All (*.*)|*.*</translation>
    </message>
    <message>
        <source>Texte (*.txt)|*.txt|Tous (*.*)|*.*</source>
        <translation>Text (*.txt)|*.txt|All (*.*)|*.*</translation>
    </message>
    <message>
        <source>Fichiers de la classe</source>
        <translation>The class&apos;s files</translation>
    </message>
    <message>
        <source>Une ligne par fichier : Entrée ouvre le fichier dans l&apos;éditeur</source>
        <translation>One line per file: Enter opens the file in the editor</translation>
    </message>
    <message>
        <source>&amp;Exporter le bilan ...</source>
        <translation>&amp;Export the report ...</translation>
    </message>
    <message>
        <source>&amp;Imprimer le bilan ...</source>
        <translation>&amp;Print the report ...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Avancement de la notation</source>
        <translation>Grading progress</translation>
    </message>
    <message>
        <source>Notation en cours ...</source>
        <translation>Grading ...</translation>
    </message>
    <message>
        <source>Notation annulée</source>
        <translation>Grading cancelled</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Programmes</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Erreurs</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Avertissements</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Programme %1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>Conformes</source>
        <translation>Conforming</translation>
    </message>
    <message>
        <source>Exporter le bilan de la classe</source>
        <translation>Export the class&apos;s report</translation>
    </message>
    <message>
        <source>Tableur CSV (*.csv)|*.csv</source>
        <translation>CSV spreadsheet (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Imprimer le bilan</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Imprimer le bilan de la classe sur l&apos;imprimante par défaut, ou dans un fichier PDF ?</source>
        <translation>Print the class&apos;s report on the default printer, or to a PDF file?</translation>
    </message>
    <message>
        <source>Imprimante</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Fichier PDF ...</source>
        <translation>PDF file ...</translation>
    </message>
    <message>
        <source>Imprimer le bilan dans un fichier PDF</source>
        <translation>Print the report to a PDF file</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)|*.pdf</source>
        <translation>PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Bilan exporté dans %1</source>
        <translation>Report exported to %1</translation>
    </message>
    <message>
        <source>Bilan imprimé</source>
        <translation>Report printed</translation>
    </message>
</context>
<context>
    <name>cli_texts</name>
    <message>
        <source>Impression indisponible</source>
        <translation>Printing unavailable</translation>
    </message>
    <message>
        <source>Impossible de lancer %1</source>
        <translation>Cannot start %1</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier %1</source>
        <translation>Cannot create the file %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 en entier</source>
        <translation>Cannot write the whole file %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &apos;%1&apos;</source>
        <translation>Cannot open the file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire la sortie</source>
        <translation>Cannot write the output</translation>
    </message>
    <message>
        <source>Impossible de terminer la commande</source>
        <translation>Cannot finish the command</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>fichier illisible : %1</source>
        <translation>unreadable file: %1</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Les programmes contiennent des erreurs : ils ne sont pas envoyés (--force les envoie quand même)</source>
        <translation>The programs hold errors: they are not sent (--force sends them all the same)</translation>
    </message>
    <message>
        <source>Le réglage %2 de la ligne %3 de %1 ne se lit pas comme l&apos;éditeur le lit</source>
        <translation>The setting %2 on line %3 of %1 does not read as the editor reads it</translation>
    </message>
    <message>
        <source>réglage donné hors de la section [%1]</source>
        <translation>setting given outside the section [%1]</translation>
    </message>
    <message>
        <source>une virgule hors des guillemets en fait une liste</source>
        <translation>a comma outside quotes makes it a list</translation>
    </message>
    <message>
        <source>une valeur codée par Qt (@…) n&apos;est pas un texte</source>
        <translation>a value coded by Qt (@…) is not a text</translation>
    </message>
    <message>
        <source>le texte n&apos;est pas en UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>%1 ; vouliez-vous dire « %2 » ?</source>
        <translation>%1; did you mean « %2 »?</translation>
    </message>
    <message>
        <source>commande inconnue « %1 »</source>
        <translation>unknown command « %1 »</translation>
    </message>
    <message>
        <source>option « %1 » inconnue de la commande %2</source>
        <translation>option « %1 » unknown to the command %2</translation>
    </message>
    <message>
        <source>option « %1 » donnée deux fois</source>
        <translation>option « %1 » given twice</translation>
    </message>
    <message>
        <source>l&apos;option « %1 » attend une valeur</source>
        <translation>the option « %1 » expects a value</translation>
    </message>
    <message>
        <source>l&apos;option « %1 » attend un nombre de 0 à %2, pas « %3 »</source>
        <translation>the option « %1 » expects a number from 0 to %2, not « %3 »</translation>
    </message>
    <message>
        <source>valeur « %2 » inconnue pour l&apos;option « %1 »</source>
        <translation>unknown value « %2 » for the option « %1 »</translation>
    </message>
    <message>
        <source>nom de fichier vide</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>trop de fichiers pour la commande %1 : « %2 » en plus</source>
        <translation>too many files for the command %1: « %2 » more</translation>
    </message>
    <message>
        <source>fichier manquant pour la commande %1</source>
        <translation>missing file for the command %1</translation>
    </message>
    <message>
        <source>la commande %1 attend l&apos;option « %2 »</source>
        <translation>the command %1 expects the option « %2 »</translation>
    </message>
    <message>
        <source>une seule option --format=... à la fois</source>
        <translation>only one --format=... option at a time</translation>
    </message>
    <message>
        <source>l&apos;option « --timeout » attend un nombre de secondes plus grand que 0</source>
        <translation>the option « --timeout » expects a number of seconds greater than 0</translation>
    </message>
    <message>
        <source>Usage :
</source>
        <translation>Usage:
</translation>
    </message>
    <message>
        <source>  zunavrexc verify FICHIER.pgm... [--format=text|--format=json] [-j TACHES]
</source>
        <translation>  zunavrexc verify FILE.pgm... [--format=text|--format=json] [-j JOBS]
</translation>
    </message>
    <message>
        <source>  zunavrexc compile FICHIER.pgm -o SORTIE.hex [-t MODELE.hxx]
</source>
        <translation>  zunavrexc compile FILE.pgm -o OUTPUT.hex [-t TEMPLATE.hxx]
</translation>
    </message>
    <message>
        <source>  zunavrexc list FICHIER.pgm [-p N]
</source>
        <translation>  zunavrexc list FILE.pgm [-p N]
</translation>
    </message>
    <message>
        <source>  zunavrexc print FICHIER.pgm --pdf SORTIE.pdf [-p N]
</source>
        <translation>  zunavrexc print FILE.pgm --pdf OUTPUT.pdf [-p N]
</translation>
    </message>
    <message>
        <source>  zunavrexc check FICHIER.pgm... [--format=text|--format=json|--format=gcc]
                  [-j TACHES]
</source>
        <translation>  zunavrexc check FILE.pgm... [--format=text|--format=json|--format=gcc]
                  [-j JOBS]
</translation>
    </message>
    <message>
        <source>  zunavrexc import FICHIER.hex|FICHIER.txt -o SORTIE.pgm
</source>
        <translation>  zunavrexc import FILE.hex|FILE.txt -o OUTPUT.pgm
</translation>
    </message>
    <message>
        <source>  zunavrexc text FICHIER.pgm [-o SORTIE.txt] [--sans-numeros]
</source>
        <translation>  zunavrexc text FILE.pgm [-o OUTPUT.txt] [--sans-numeros]
</translation>
    </message>
    <message>
        <source>  zunavrexc diff A.pgm|A.txt B.pgm|B.txt [-p N] [--numeros]
</source>
        <translation>  zunavrexc diff A.pgm|A.txt B.pgm|B.txt [-p N] [--numeros]
</translation>
    </message>
    <message>
        <source>  zunavrexc simulate FICHIER.pgm|FICHIER.hex [-p N] [--until MS] [--stack N]
                     [--blocking-stepper] [--csv SORTIE.csv] [--pdf SORTIE.pdf]
                     [--floor] [--floor-csv SORTIE.csv] [--floor-svg SORTIE.svg]
                     [--floor-pdf SORTIE.pdf] [--real-size] [--robot REGLAGES]
</source>
        <translation>  zunavrexc simulate FILE.pgm|FILE.hex [-p N] [--until MS] [--stack N]
                     [--blocking-stepper] [--csv OUTPUT.csv] [--pdf OUTPUT.pdf]
                     [--floor] [--floor-csv OUTPUT.csv] [--floor-svg OUTPUT.svg]
                     [--floor-pdf OUTPUT.pdf] [--real-size] [--robot SETTINGS]
</translation>
    </message>
    <message>
        <source>  zunavrexc compare A.pgm|A.txt|A.hex B.pgm|B.txt|B.hex [-p N] [--until MS]
                    [--stack N] [--blocking-stepper]
</source>
        <translation>  zunavrexc compare A.pgm|A.txt|A.hex B.pgm|B.txt|B.hex [-p N] [--until MS]
                    [--stack N] [--blocking-stepper]
</translation>
    </message>
    <message>
        <source>  zunavrexc grade FICHIER|DOSSIER... [--reference REF] [--expect ATTENDUS.txt]
                  [-p N] [--until MS] [--stack N] [--blocking-stepper]
                  [--format=text|--format=csv|--format=json] [-o BILAN]
                  [--pdf BILAN.pdf] [-j TACHES] [--robot REGLAGES]
</source>
        <translation>  zunavrexc grade FILE|FOLDER... [--reference REF] [--expect EXPECTED.txt]
                  [-p N] [--until MS] [--stack N] [--blocking-stepper]
                  [--format=text|--format=csv|--format=json] [-o REPORT]
                  [--pdf REPORT.pdf] [-j JOBS] [--robot SETTINGS]
</translation>
    </message>
    <message>
        <source>  zunavrexc upload FICHIER.pgm|FICHIER.hex [--programmer &apos;COMMANDE&apos;]
                   [--port PORT] [--timeout S] [--keep-hex SORTIE.hex]
                   [-t MODELE.hxx] [--force]
</source>
        <translation>  zunavrexc upload FILE.pgm|FILE.hex [--programmer &apos;COMMAND&apos;]
                   [--port PORT] [--timeout S] [--keep-hex OUTPUT.hex]
                   [-t TEMPLATE.hxx] [--force]
</translation>
    </message>
    <message>
        <source>  zunavrexc --help
</source>
        <translation>  zunavrexc --help
</translation>
    </message>
    <message>
        <source>  zunavrexc --version
</source>
        <translation>  zunavrexc --version
</translation>
    </message>
    <message>
        <source>N : numéro de programme, de 0 à 15.
</source>
        <translation>N: program number, from 0 to 15.
</translation>
    </message>
    <message>
        <source>TACHES : nombre de fichiers lus et jugés à la fois ; par défaut, un par cœur.
</source>
        <translation>JOBS: number of files read and judged at once; by default, one per core.
</translation>
    </message>
    <message>
        <source>COMMANDE : l&apos;outil de programmation et ses arguments, {hex} pour le fichier
HEX, {port} pour le port série ; par défaut, celle des préférences de
l&apos;éditeur.
</source>
        <translation>COMMAND: the programming tool and its arguments, {hex} for the HEX file,
{port} for the serial port; by default, the one of the editor&apos;s
preferences.
</translation>
    </message>
    <message>
        <source>REGLAGES : vitesse=MM_S,ecartement=MM,gauche=DC1|DC2,dc1=normal|inverse,
dc2=normal|inverse (au choix) ; par défaut, ceux des préférences de l&apos;éditeur.
</source>
        <translation>SETTINGS: vitesse=MM_S,ecartement=MM,gauche=DC1|DC2,dc1=normal|inverse,
dc2=normal|inverse (any of them); by default, those of the editor&apos;s preferences.
</translation>
    </message>
</context>
<context>
    <name>compiler_texts</name>
    <message>
        <source>Erreur d&apos;ouverture du fichier</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Erreur d&apos;écriture du fichier</source>
        <translation>Error writing the file</translation>
    </message>
    <message>
        <source>Erreur lors de la lecture</source>
        <translation>Error while reading</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;importation</source>
        <translation>Error while importing</translation>
    </message>
    <message>
        <source>Erreur dans le modèle</source>
        <translation>Error in the template</translation>
    </message>
    <message>
        <source>La taille des programmes dépasse les capacités de la mémoire de l&apos;appareil</source>
        <translation>The programs are larger than the device&apos;s memory</translation>
    </message>
    <message>
        <source>Le label &lt;%1&gt; n&apos;est pas défini (pgm:%2 ligne:%3)</source>
        <translation>The label &lt;%1&gt; is not defined (pgm:%2 line:%3)</translation>
    </message>
    <message>
        <source>Le label &lt;%1&gt; est défini plusieurs fois (pgm:%2 ligne:%3)</source>
        <translation>The label &lt;%1&gt; is defined more than once (pgm:%2 line:%3)</translation>
    </message>
    <message>
        <source>Début de la vérification</source>
        <translation>Start of the verification</translation>
    </message>
    <message>
        <source>Vérification des labels : OK</source>
        <translation>Verification of the labels: OK</translation>
    </message>
    <message>
        <source>Vérification finale : OK</source>
        <translation>Final verification: OK</translation>
    </message>
    <message>
        <source>Pas d&apos;erreur dans les programmes</source>
        <translation>No error in the programs</translation>
    </message>
    <message>
        <source>%1 erreur trouvée</source>
        <translation>%1 error found</translation>
    </message>
    <message>
        <source>%1 erreurs trouvées</source>
        <translation>%1 errors found</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &apos;robot.hxx&apos;</source>
        <translation>Cannot open the file &apos;robot.hxx&apos;</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier demandé</source>
        <translation>Cannot create the file asked for</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier demandé en entier</source>
        <translation>Cannot write the whole file asked for</translation>
    </message>
    <message>
        <source>Le modèle &apos;%1&apos; contient à la ligne %2 un enregistrement de fin de fichier</source>
        <translation>The template &apos;%1&apos; holds an end-of-file record on line %2</translation>
    </message>
    <message>
        <source>Le modèle &apos;%1&apos; contient à la ligne %2 des données entre 0x7F00 et 0xFFFF, où vont la table des programmes et l&apos;image</source>
        <translation>The template &apos;%1&apos; holds data between 0x7F00 and 0xFFFF on line %2, where the program table and the image go</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier demandé</source>
        <translation>Cannot open the file asked for</translation>
    </message>
    <message>
        <source>Fichier HEX non valide : l&apos;enregistrement de fin (:00000001FF) manque, le fichier est sans doute incomplet</source>
        <translation>Invalid HEX file: the end record (:00000001FF) is missing, the file is probably incomplete</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : elle ne commence pas par &apos;:&apos;</source>
        <translation>Invalid HEX file, line %1: it does not start with &apos;:&apos;</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : la longueur de l&apos;enregistrement est incorrecte</source>
        <translation>Invalid HEX file, line %1: the record&apos;s length is wrong</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : elle contient un caractère qui n&apos;est pas hexadécimal</source>
        <translation>Invalid HEX file, line %1: it holds a character that is not hexadecimal</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : le nombre d&apos;octets annoncé (%2) ne correspond pas à la longueur de l&apos;enregistrement</source>
        <translation>Invalid HEX file, line %1: the byte count given (%2) does not match the record&apos;s length</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : somme de contrôle %2 incorrecte (attendue %3)</source>
        <translation>Invalid HEX file, line %1: wrong checksum %2 (%3 expected)</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : l&apos;adresse %2 reçoit une seconde valeur différente</source>
        <translation>Invalid HEX file, line %1: the address %2 gets a second, different value</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : l&apos;enregistrement de fin porte des données</source>
        <translation>Invalid HEX file, line %1: the end record carries data</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : l&apos;enregistrement d&apos;adresse étendue doit porter 2 octets</source>
        <translation>Invalid HEX file, line %1: the extended address record must carry 2 bytes</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : l&apos;enregistrement d&apos;adresse de départ doit porter 4 octets</source>
        <translation>Invalid HEX file, line %1: the start address record must carry 4 bytes</translation>
    </message>
    <message>
        <source>Fichier HEX non valide, ligne %1 : le type d&apos;enregistrement %2 est inconnu</source>
        <translation>Invalid HEX file, line %1: the record type %2 is unknown</translation>
    </message>
    <message>
        <source>L&apos;instruction à l&apos;offset 0x%1 (programme %2) porte l&apos;octet 0x%3, que le compilateur n&apos;écrit jamais</source>
        <translation>The instruction at offset 0x%1 (program %2) carries the byte 0x%3, which the compiler never writes</translation>
    </message>
    <message>
        <source>La table des départs (adresses 0x7F00 à 0x7F1F) manque dans le fichier</source>
        <translation>The start table (addresses 0x7F00 to 0x7F1F) is missing from the file</translation>
    </message>
    <message>
        <source>La table des départs ne correspond pas à l&apos;image : aucun programme n&apos;y commence, mais l&apos;image contient du code à l&apos;offset 0x%1</source>
        <translation>The start table does not match the image: no program starts in it, but the image holds code at offset 0x%1</translation>
    </message>
    <message>
        <source>La table des départs ne correspond pas à l&apos;image : le programme %1 commence à l&apos;offset 0x%2, hors de l&apos;image</source>
        <translation>The start table does not match the image: program %1 starts at offset 0x%2, outside the image</translation>
    </message>
    <message>
        <source>La table des départs ne correspond pas à l&apos;image : le programme %1 commence à l&apos;offset 0x%2, alors que le premier programme commence à l&apos;offset 0x0000</source>
        <translation>The start table does not match the image: program %1 starts at offset 0x%2, while the first program starts at offset 0x0000</translation>
    </message>
    <message>
        <source>La table des départs ne correspond pas à l&apos;image : le programme %1 commence à l&apos;offset 0x%2, avant le programme %3 (0x%4)</source>
        <translation>The start table does not match the image: program %1 starts at offset 0x%2, before program %3 (0x%4)</translation>
    </message>
    <message>
        <source>L&apos;octet 0x%1 à l&apos;offset 0x%2 (programme %3) n&apos;est pas une instruction</source>
        <translation>The byte 0x%1 at offset 0x%2 (program %3) is not an instruction</translation>
    </message>
    <message>
        <source>L&apos;instruction à l&apos;offset 0x%1 (programme %2) dépasse la fin de l&apos;image</source>
        <translation>The instruction at offset 0x%1 (program %2) runs past the image&apos;s end</translation>
    </message>
    <message>
        <source>Le départ du programme %1 (offset 0x%2) tombe au milieu de l&apos;instruction à l&apos;offset 0x%3 (programme %4)</source>
        <translation>The start of program %1 (offset 0x%2) falls in the middle of the instruction at offset 0x%3 (program %4)</translation>
    </message>
    <message>
        <source>L&apos;appel à l&apos;offset 0x%1 (programme %2) vise l&apos;offset 0x%3, hors de l&apos;image</source>
        <translation>The call at offset 0x%1 (program %2) aims at offset 0x%3, outside the image</translation>
    </message>
    <message>
        <source>Le saut à l&apos;offset 0x%1 (programme %2) vise l&apos;offset 0x%3, hors de l&apos;image</source>
        <translation>The jump at offset 0x%1 (program %2) aims at offset 0x%3, outside the image</translation>
    </message>
    <message>
        <source>L&apos;appel à l&apos;offset 0x%1 (programme %2) vise l&apos;offset 0x%3, qui n&apos;est pas le début d&apos;une instruction</source>
        <translation>The call at offset 0x%1 (program %2) aims at offset 0x%3, which is not the start of an instruction</translation>
    </message>
    <message>
        <source>Le saut à l&apos;offset 0x%1 (programme %2) vise l&apos;offset 0x%3, qui n&apos;est pas le début d&apos;une instruction</source>
        <translation>The jump at offset 0x%1 (program %2) aims at offset 0x%3, which is not the start of an instruction</translation>
    </message>
</context>
<context>
    <name>editor_texts</name>
    <message>
        <source>l&apos;insertion</source>
        <translation>insertion</translation>
    </message>
    <message>
        <source>la suppression</source>
        <translation>deletion</translation>
    </message>
    <message>
        <source>le remplacement</source>
        <translation>replacement</translation>
    </message>
    <message>
        <source>le déplacement</source>
        <translation>move</translation>
    </message>
    <message>
        <source>le collage</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>la duplication</source>
        <translation>duplication</translation>
    </message>
    <message>
        <source>l&apos;importation</source>
        <translation>import</translation>
    </message>
    <message>
        <source>la suppression de %1 lignes</source>
        <translation>deleting %1 lines</translation>
    </message>
    <message>
        <source>la coupe de %1 lignes</source>
        <translation>cutting %1 lines</translation>
    </message>
    <message>
        <source>le collage de %1 lignes</source>
        <translation>pasting %1 lines</translation>
    </message>
    <message>
        <source>le déplacement de %1 lignes</source>
        <translation>moving %1 lines</translation>
    </message>
    <message>
        <source>la duplication de %1 lignes</source>
        <translation>duplicating %1 lines</translation>
    </message>
    <message>
        <source>le renommage du label %1 en %2</source>
        <translation>renaming the label %1 to %2</translation>
    </message>
</context>
<context>
    <name>grade_texts</name>
    <message>
        <source>Référence : %1</source>
        <translation>Reference: %1</translation>
    </message>
    <message>
        <source>Programme n°%1 : %2</source>
        <translation>Program no. %1: %2</translation>
    </message>
    <message>
        <source>tenue : %1 (%2)</source>
        <translation>held: %1 (%2)</translation>
    </message>
    <message>
        <source>non tenue : %1 (%2)</source>
        <translation>not held: %1 (%2)</translation>
    </message>
    <message>
        <source>ligne %1 : attendu %2, trouvé %3</source>
        <translation>line %1: expected %2, found %3</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>au plus %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>au moins %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>moins de %1</source>
        <translation>less than %1</translation>
    </message>
    <message>
        <source>plus de %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>durée %1</source>
        <translation>duration %1</translation>
    </message>
    <message>
        <source>fin : %1</source>
        <translation>end: %1</translation>
    </message>
    <message>
        <source>fin du programme</source>
        <translation>end of the program</translation>
    </message>
    <message>
        <source>une erreur</source>
        <translation>an error</translation>
    </message>
    <message>
        <source>la limite de temps</source>
        <translation>the time limit</translation>
    </message>
    <message>
        <source>à %1</source>
        <translation>at %1</translation>
    </message>
    <message>
        <source>à la fin</source>
        <translation>at the end</translation>
    </message>
    <message>
        <source>%1 pas à pas %2</source>
        <translation>%1 stepper %2</translation>
    </message>
    <message>
        <source>un fichier HEX n&apos;a pas de lignes</source>
        <translation>a HEX file has no lines</translation>
    </message>
    <message>
        <source>aucune erreur</source>
        <translation>no error</translation>
    </message>
    <message>
        <source>aucun avertissement</source>
        <translation>no warning</translation>
    </message>
    <message>
        <source>1 erreur, ligne %1 : %2</source>
        <translation>1 error, line %1: %2</translation>
    </message>
    <message>
        <source>1 avertissement, ligne %1 : %2</source>
        <translation>1 warning, line %1: %2</translation>
    </message>
    <message>
        <source>%1 erreurs, la première ligne %2 : %3</source>
        <translation>%1 errors, the first line %2: %3</translation>
    </message>
    <message>
        <source>%1 avertissements, le premier ligne %2 : %3</source>
        <translation>%1 warnings, the first line %2: %3</translation>
    </message>
    <message>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>none</translation>
    </message>
    <message>
        <source>position à la fin x = %1 mm, y = %2 mm, écart %3 mm</source>
        <translation>position at the end x = %1 mm, y = %2 mm, off by %3 mm</translation>
    </message>
    <message>
        <source>%1 %2 ± %3 mm</source>
        <translation>%1 %2 ± %3 mm</translation>
    </message>
    <message>
        <source>Erreur dans le fichier des attentes</source>
        <translation>Error in the expectations file</translation>
    </message>
    <message>
        <source>la fin de la ligne</source>
        <translation>the end of the line</translation>
    </message>
    <message>
        <source>« programme »</source>
        <translation>« programme »</translation>
    </message>
    <message>
        <source>un numéro de programme de 0 à 15</source>
        <translation>a program number from 0 to 15</translation>
    </message>
    <message>
        <source>« : »</source>
        <translation>« : »</translation>
    </message>
    <message>
        <source>« durée », « fin », « à », « lignes », « position » ou « sans »</source>
        <translation>« durée », « fin », « à », « lignes », « position » or « sans »</translation>
    </message>
    <message>
        <source>« &lt;= », « &gt;= », « = », « &lt; » ou « &gt; »</source>
        <translation>« &lt;= », « &gt;= », « = », « &lt; » or « &gt; »</translation>
    </message>
    <message>
        <source>un nombre</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>un temps en ms ou en s</source>
        <translation>a time in ms or in s</translation>
    </message>
    <message>
        <source>« ms » ou « s »</source>
        <translation>« ms » or « s »</translation>
    </message>
    <message>
        <source>« = »</source>
        <translation>« = »</translation>
    </message>
    <message>
        <source>« fin du programme », « erreur » ou « limite de temps »</source>
        <translation>« fin du programme », « erreur » or « limite de temps »</translation>
    </message>
    <message>
        <source>un temps en ms ou en s, ou « la fin »</source>
        <translation>a time in ms or in s, or « la fin »</translation>
    </message>
    <message>
        <source>« DC1 », « DC2 » ou « pas à pas »</source>
        <translation>« DC1 », « DC2 » or « pas à pas »</translation>
    </message>
    <message>
        <source>« + », « - », « arrêt » ou « roue libre »</source>
        <translation>« + », « - », « arrêt » or « roue libre »</translation>
    </message>
    <message>
        <source>une position en pas</source>
        <translation>a position in steps</translation>
    </message>
    <message>
        <source>« erreur » ou « avertissement »</source>
        <translation>« erreur » or « avertissement »</translation>
    </message>
    <message>
        <source>« à la fin »</source>
        <translation>« à la fin »</translation>
    </message>
    <message>
        <source>la position x en mm</source>
        <translation>the x position in mm</translation>
    </message>
    <message>
        <source>la position y en mm</source>
        <translation>the y position in mm</translation>
    </message>
    <message>
        <source>« ± » et un écart en mm</source>
        <translation>« ± » and a distance in mm</translation>
    </message>
    <message>
        <source>un écart en mm</source>
        <translation>a distance in mm</translation>
    </message>
    <message>
        <source>« mm »</source>
        <translation>« mm »</translation>
    </message>
    <message>
        <source>conforme</source>
        <translation>conforming</translation>
    </message>
    <message>
        <source>différent</source>
        <translation>different</translation>
    </message>
    <message>
        <source>ne compile pas</source>
        <translation>does not compile</translation>
    </message>
    <message>
        <source>illisible</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>Impossible de lire le dossier</source>
        <translation>Cannot read the folder</translation>
    </message>
    <message>
        <source>Aucun programme à noter : la référence n&apos;a aucune ligne et aucune attente ne nomme de programme</source>
        <translation>No program to grade: the reference has no line and no expectation names a program</translation>
    </message>
    <message>
        <source>La référence ne compile pas</source>
        <translation>The reference does not compile</translation>
    </message>
    <message>
        <source>Bilan de la classe</source>
        <translation>The class&apos;s report</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Conformes</source>
        <translation>Conforming</translation>
    </message>
    <message>
        <source>Résultats par programme</source>
        <translation>Results per program</translation>
    </message>
    <message>
        <source>Remarques :</source>
        <translation>Findings:</translation>
    </message>
    <message>
        <source>Attentes : %1</source>
        <translation>Expectations: %1</translation>
    </message>
    <message>
        <source>Fichier : %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Listing (%1 ligne) :</source>
        <translation>Listing (%1 line):</translation>
    </message>
    <message>
        <source>Listing (%1 lignes) :</source>
        <translation>Listing (%1 lines):</translation>
    </message>
    <message>
        <source>lignes %1</source>
        <translation>lines %1</translation>
    </message>
    <message>
        <source>%1, attendu %2</source>
        <translation>%1, expected %2</translation>
    </message>
    <message>
        <source>%1 erreur</source>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 erreurs</source>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>%1 avertissement</source>
        <translation>%1 warning</translation>
    </message>
    <message>
        <source>%1 avertissements</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>%1 fichier sur %2 conforme</source>
        <translation>%1 of %2 files conforming</translation>
    </message>
    <message>
        <source>%1 fichiers sur %2 conformes</source>
        <translation>%1 of %2 files conforming</translation>
    </message>
    <message>
        <source> : </source>
        <translation>: </translation>
    </message>
    <message>
        <source>  programme %1 : </source>
        <translation>  program %1: </translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Compilation</source>
        <translation>&amp;Build</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fichiers &amp;récents</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Exe&amp;mples</source>
        <translation>Exa&amp;mples</translation>
    </message>
    <message>
        <source>Importer un fichier &amp;HEX ...</source>
        <translation>Import a &amp;HEX file ...</translation>
    </message>
    <message>
        <source>Importer &amp;un texte ...</source>
        <translation>Import a &amp;text ...</translation>
    </message>
    <message>
        <source>E&amp;xporter en texte ...</source>
        <translation>E&amp;xport as text ...</translation>
    </message>
    <message>
        <source>Exporter en &amp;PDF ...</source>
        <translation>Export as &amp;PDF ...</translation>
    </message>
    <message>
        <source>Enre&amp;gistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Enregistrer &amp;sous ...</source>
        <translation>Save &amp;as ...</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>&amp;Imprimer le programme en cours</source>
        <translation>&amp;Print the current program</translation>
    </message>
    <message>
        <source>Imprimer le programme en cours d&apos;édition</source>
        <translation>Print the program being edited</translation>
    </message>
    <message>
        <source>Imprimer &amp;tous les programmes</source>
        <translation>Print a&amp;ll programs</translation>
    </message>
    <message>
        <source>Imprimer tous les programmes</source>
        <translation>Print all programs</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Co&amp;uper</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Remplacer la &amp;ligne</source>
        <translation>Replace the &amp;line</translation>
    </message>
    <message>
        <source>&amp;Monter la ligne</source>
        <translation>Move the line &amp;up</translation>
    </message>
    <message>
        <source>&amp;Descendre la ligne</source>
        <translation>Move the line &amp;down</translation>
    </message>
    <message>
        <source>Dupli&amp;quer</source>
        <translation>D&amp;uplicate</translation>
    </message>
    <message>
        <source>&amp;Tout sélectionner</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Rec&amp;hercher ...</source>
        <translation>&amp;Find ...</translation>
    </message>
    <message>
        <source>Rechercher le &amp;suivant</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>Rechercher le &amp;précédent</source>
        <translation>Find pre&amp;vious</translation>
    </message>
    <message>
        <source>Renommer le la&amp;bel ...</source>
        <translation>Rename the la&amp;bel ...</translation>
    </message>
    <message>
        <source>&amp;Verifier</source>
        <translation>&amp;Verify</translation>
    </message>
    <message>
        <source>Vérifier les programmes</source>
        <translation>Verify the programs</translation>
    </message>
    <message>
        <source>&amp;Compiler</source>
        <translation>&amp;Compile</translation>
    </message>
    <message>
        <source>Compiler</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>&amp;Analyser les programmes</source>
        <translation>&amp;Analyse the programs</translation>
    </message>
    <message>
        <source>&amp;Simuler le programme en cours</source>
        <translation>&amp;Simulate the current program</translation>
    </message>
    <message>
        <source>Simuler le programme en cours</source>
        <translation>Simulate the current program</translation>
    </message>
    <message>
        <source>&amp;Point d&apos;arrêt</source>
        <translation>&amp;Breakpoint</translation>
    </message>
    <message>
        <source>&amp;Envoyer au robot</source>
        <translation>Send to the &amp;robot</translation>
    </message>
    <message>
        <source>Envoyer au robot</source>
        <translation>Send to the robot</translation>
    </message>
    <message>
        <source>Erreur &amp;suivante</source>
        <translation>Ne&amp;xt error</translation>
    </message>
    <message>
        <source>Erreur &amp;précédente</source>
        <translation>Previous &amp;error</translation>
    </message>
    <message>
        <source>&amp;Préférences ...</source>
        <translation>&amp;Preferences ...</translation>
    </message>
    <message>
        <source>&amp;Guide de l&apos;utilisateur</source>
        <translation>&amp;User guide</translation>
    </message>
    <message>
        <source>&amp;Qu&apos;est-ce que c&apos;est ?</source>
        <translation>&amp;What&apos;s this?</translation>
    </message>
    <message>
        <source>A &amp;propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Mise en route des moteurs DC</source>
        <translation>Start the DC motors</translation>
    </message>
    <message>
        <source>Mise en route du moteur pas à pas</source>
        <translation>Start the stepper motor</translation>
    </message>
    <message>
        <source>Arret des moteurs</source>
        <translation>Stop the motors</translation>
    </message>
    <message>
        <source>Mise en roue libre des moteurs</source>
        <translation>Let the motors run free</translation>
    </message>
    <message>
        <source>Attente d&apos;un délais</source>
        <translation>Wait for a delay</translation>
    </message>
    <message>
        <source>Définir un label</source>
        <translation>Define a label</translation>
    </message>
    <message>
        <source>Appel sous programme</source>
        <translation>Call a subprogram</translation>
    </message>
    <message>
        <source>Retour de sous programme</source>
        <translation>Return from subprogram</translation>
    </message>
    <message>
        <source>Saut inconditionnel</source>
        <translation>Unconditional jump</translation>
    </message>
    <message>
        <source>Passage en mode Debug</source>
        <translation>Switch the debug mode</translation>
    </message>
    <message>
        <source>Fin du programme</source>
        <translation>End of the program</translation>
    </message>
    <message>
        <source>Sens +</source>
        <translation>Dir. +</translation>
    </message>
    <message>
        <source>Sens -</source>
        <translation>Dir. -</translation>
    </message>
    <message>
        <source>Pas de programme</source>
        <translation>No program</translation>
    </message>
    <message>
        <source>Paramètres des actions</source>
        <translation>Action parameters</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Moteur pas à pas</source>
        <translation>Stepper motor</translation>
    </message>
    <message>
        <source>Nb de pas (+/-127)</source>
        <translation>Steps (+/-127)</translation>
    </message>
    <message>
        <source>Temps entre les pas</source>
        <translation>Time per step</translation>
    </message>
    <message>
        <source>(en ms)</source>
        <translation>(in ms)</translation>
    </message>
    <message>
        <source>Moteur DC1</source>
        <translation>DC1 motor</translation>
    </message>
    <message>
        <source>Moteur DC2</source>
        <translation>DC2 motor</translation>
    </message>
    <message>
        <source>Délai (en ms)</source>
        <translation>Delay (in ms)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Debug :</source>
        <translation>Debug:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Moteur DC1 : sens</source>
        <translation>DC1 motor: direction</translation>
    </message>
    <message>
        <source>Moteur DC2 : sens</source>
        <translation>DC2 motor: direction</translation>
    </message>
    <message>
        <source>Ouvrir une &amp;classe ...</source>
        <translation>Open a &amp;class ...</translation>
    </message>
    <message>
        <source>Noter les fichiers d&apos;un dossier face à une référence et à des attentes</source>
        <translation>Grade the files of a folder against a reference and expectations</translation>
    </message>
    <message>
        <source>&amp;Bienvenue</source>
        <translation>&amp;Welcome</translation>
    </message>
</context>
<context>
    <name>model_texts</name>
    <message>
        <source>Arret :%1</source>
        <translation>Stop:%1</translation>
    </message>
    <message>
        <source>Pas à pas : %1 (t=%2 ms entre les pas)</source>
        <translation>Stepper: %1 (t=%2 ms between steps)</translation>
    </message>
    <message>
        <source>Moteur :%1</source>
        <translation>Motor:%1</translation>
    </message>
    <message>
        <source>Attente : %1 (ms)</source>
        <translation>Wait: %1 (ms)</translation>
    </message>
    <message>
        <source>Appel sous pgm :%1</source>
        <translation>Call subprogram:%1</translation>
    </message>
    <message>
        <source>Retour de sous pgm</source>
        <translation>Return from subprogram</translation>
    </message>
    <message>
        <source>Saut en :%1</source>
        <translation>Jump to:%1</translation>
    </message>
    <message>
        <source>Passage en mode debug = %1</source>
        <translation>Debug mode = %1</translation>
    </message>
    <message>
        <source>Roue libre :%1</source>
        <translation>Freewheel:%1</translation>
    </message>
    <message>
        <source>Label: %1</source>
        <translation>Label: %1</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source> DC1</source>
        <translation> DC1</translation>
    </message>
    <message>
        <source> DC2</source>
        <translation> DC2</translation>
    </message>
    <message>
        <source> Pas à pas</source>
        <translation> Stepper</translation>
    </message>
    <message>
        <source> DC1(+)</source>
        <translation> DC1(+)</translation>
    </message>
    <message>
        <source> DC1(-)</source>
        <translation> DC1(-)</translation>
    </message>
    <message>
        <source> DC2(+)</source>
        <translation> DC2(+)</translation>
    </message>
    <message>
        <source> DC2(-)</source>
        <translation> DC2(-)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>ligne:%1 -&gt;%2</source>
        <translation>line:%1 -&gt;%2</translation>
    </message>
    <message>
        <source>Programme n°%1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>Erreur de logique interne (Code inconnu:%1)</source>
        <translation>Internal logic error (unknown code:%1)</translation>
    </message>
    <message>
        <source>Erreur de saisie</source>
        <translation>Entry error</translation>
    </message>
    <message>
        <source>action inconnue « %1 »</source>
        <translation>unknown action « %1 »</translation>
    </message>
    <message>
        <source>nombre de pas de -128 à 127 attendu dans « %1 »</source>
        <translation>number of steps from -128 to 127 expected in « %1 »</translation>
    </message>
    <message>
        <source>temps entre les pas de 0 à 255 ms attendu dans « %1 »</source>
        <translation>time between steps from 0 to 255 ms expected in « %1 »</translation>
    </message>
    <message>
        <source>délai de 0 à 4294967295 ms attendu dans « %1 »</source>
        <translation>delay from 0 to 4294967295 ms expected in « %1 »</translation>
    </message>
    <message>
        <source>moteurs DC1, DC2 puis Pas à pas attendus dans « %1 »</source>
        <translation>motors DC1, DC2 then Stepper expected in « %1 »</translation>
    </message>
    <message>
        <source>moteurs DC1(+) ou DC1(-) puis DC2(+) ou DC2(-) attendus dans « %1 »</source>
        <translation>motors DC1(+) or DC1(-) then DC2(+) or DC2(-) expected in « %1 »</translation>
    </message>
    <message>
        <source>On ou Off attendu dans « %1 »</source>
        <translation>On or Off expected in « %1 »</translation>
    </message>
    <message>
        <source>label de 41 caractères au plus, sans octet nul, attendu dans « %1 »</source>
        <translation>label of at most 41 characters, without a NUL byte, expected in « %1 »</translation>
    </message>
    <message>
        <source>label entre guillemets mal fermé ou mal échappé dans « %1 »</source>
        <translation>quoted label not closed or badly escaped in « %1 »</translation>
    </message>
    <message>
        <source>annotation incomprise dans « %1 »</source>
        <translation>annotation not understood in « %1 »</translation>
    </message>
    <message>
        <source>caractère que Windows-1252 ne connaît pas dans « %1 »</source>
        <translation>character that Windows-1252 does not have in « %1 »</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>ligne %1 : version inconnue du format texte dans « %2 »</source>
        <translation>line %1: unknown version of the text format in « %2 »</translation>
    </message>
    <message>
        <source>ligne %1 : ligne de programme avant tout en-tête « Programme n°N »</source>
        <translation>line %1: program line before any « Programme n°N » header</translation>
    </message>
    <message>
        <source>ligne %1 : numéro de programme de 0 à 15 attendu dans « %2 »</source>
        <translation>line %1: program number from 0 to 15 expected in « %2 »</translation>
    </message>
    <message>
        <source>ligne %1 : le programme n°%2 a déjà son en-tête plus haut</source>
        <translation>line %1: program %2 already has its header above</translation>
    </message>
    <message>
        <source>Erreur lors de l&apos;enregistrement</source>
        <translation>Error while saving</translation>
    </message>
    <message>
        <source>Erreur lors de la lecture</source>
        <translation>Error while reading</translation>
    </message>
    <message>
        <source>Sélectionnez une action</source>
        <translation>Select an action</translation>
    </message>
    <message>
        <source>Au moins un moteur doit être sélectionné</source>
        <translation>At least one motor must be selected</translation>
    </message>
    <message>
        <source>Le nb de pas est limité à +/-127</source>
        <translation>The number of steps is limited to +/-127</translation>
    </message>
    <message>
        <source>Le temps d&apos;attente entre les pas doit être compris entre 0 et 255 ms</source>
        <translation>The time between steps must lie between 0 and 255 ms</translation>
    </message>
    <message>
        <source>Le delai doit être compris entre 1ms et 32767ms</source>
        <translation>The delay must lie between 1ms and 32767ms</translation>
    </message>
    <message>
        <source>Le label doit être défini</source>
        <translation>The label must be given</translation>
    </message>
    <message>
        <source>Le label doit être limité à 40 caractères</source>
        <translation>The label is limited to 40 characters</translation>
    </message>
    <message>
        <source>Le label contient un caractère non autorisé</source>
        <translation>The label holds a character it may not hold</translation>
    </message>
    <message>
        <source>Le label contient un caractère non autorisé (%1) en position %2</source>
        <translation>The label holds a character it may not hold (%1) at position %2</translation>
    </message>
    <message>
        <source>Vérifiez la saisie des valeurs numériques</source>
        <translation>Check the numbers you entered</translation>
    </message>
    <message>
        <source>Selectionnez un numéro de programme</source>
        <translation>Select a program number</translation>
    </message>
    <message>
        <source>Selectionnez la ligne de programme à effacer</source>
        <translation>Select the program line to delete</translation>
    </message>
    <message>
        <source>Selectionnez la ligne de programme à remplacer</source>
        <translation>Select the program line to replace</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier</source>
        <translation>Cannot create the file</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier en entier</source>
        <translation>Cannot write the whole file</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>Le contenu du fichier n&apos;est pas cohérent</source>
        <translation>The file&apos;s content is not coherent</translation>
    </message>
    <message>
        <source>Le fichier a été modifié pendant la lecture</source>
        <translation>The file was changed while it was being read</translation>
    </message>
    <message>
        <source>fichier ou dossier introuvable</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>fichier trop grand</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>erreur système </source>
        <translation>system error </translation>
    </message>
    <message>
        <source>Le fichier de sortie &apos;%1&apos; est le fichier des programmes : rien n&apos;est écrit</source>
        <translation>The output file &apos;%1&apos; is the program file: nothing is written</translation>
    </message>
    <message>
        <source>Le fichier de sortie &apos;%1&apos; est le modèle : rien n&apos;est écrit</source>
        <translation>The output file &apos;%1&apos; is the template: nothing is written</translation>
    </message>
    <message>
        <source>Le fichier de sortie &apos;%1&apos; est le fichier HEX lu : rien n&apos;est écrit</source>
        <translation>The output file &apos;%1&apos; is the HEX file read: nothing is written</translation>
    </message>
    <message>
        <source>Le fichier de sortie &apos;%1&apos; est le texte lu : rien n&apos;est écrit</source>
        <translation>The output file &apos;%1&apos; is the text read: nothing is written</translation>
    </message>
    <message>
        <source>Erreur d&apos;ouverture du fichier</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>délai de 1 à 32767 ms attendu dans « %1 »</source>
        <translation>delay from 1 to 32767 ms expected in « %1 »</translation>
    </message>
</context>
<context>
    <name>panel_help</name>
    <message>
        <source>Nombre de pas du moteur pas à pas, de −127 à 127 pas ; le signe donne le sens. Le moteur fait ses pas pendant que le programme continue : prévoyez une attente d&apos;au moins le nombre de pas multiplié par le temps entre les pas.</source>
        <translation>Number of steps of the stepper motor, from -127 to 127; the sign gives the direction. The motor makes its steps while the program goes on: plan a wait of at least the number of steps times the time per step.</translation>
    </message>
    <message>
        <source>Temps entre deux pas du moteur pas à pas, de 0 à 255 ms (0 fait tous les pas d&apos;un coup). 100 pas à 10 ms durent 1000 ms.</source>
        <translation>Time between two steps of the stepper motor, from 0 to 255 ms (0 makes all the steps at once). 100 steps at 10 ms last 1000 ms.</translation>
    </message>
    <message>
        <source>Durée de l&apos;attente, de 1 à 32767 ms (un peu plus de 32 secondes). L&apos;attente est la seule action qui fait passer le temps.</source>
        <translation>Length of the wait, from 1 to 32767 ms (a little more than 32 seconds). The wait is the only action that lets time pass.</translation>
    </message>
    <message>
        <source>Le nom du label : de 1 à 40 caractères, les majuscules et les blancs comptent (« Boucle » et « boucle » sont deux labels). « Définir un label » marque une place ; « Appel sous programme » et « Saut inconditionnel » y vont.</source>
        <translation>The label&apos;s name: 1 to 40 characters, capitals and blanks count (« Loop » and « loop » are two labels). « Define a label » marks a place; « Call a subprogram » and « Unconditional jump » go there.</translation>
    </message>
    <message>
        <source>Le mode debug : « On » l&apos;allume, « Off » l&apos;éteint (sans choix : « Off »). La simulation le montre en bleu.</source>
        <translation>The debug mode: « On » switches it on, « Off » switches it off (with no choice: « Off »). The simulation shows it in blue.</translation>
    </message>
    <message>
        <source>Moteur DC1 : pour une mise en route, choisissez aussi son sens ; pour un arrêt ou une roue libre, le moteur concerné. Un moteur non coché garde son état.</source>
        <translation>DC1 motor: to start it, choose its direction too; for a stop or a free run, the motor concerned. A motor not ticked keeps its state.</translation>
    </message>
    <message>
        <source>Moteur DC2 : pour une mise en route, choisissez aussi son sens ; pour un arrêt ou une roue libre, le moteur concerné. Un moteur non coché garde son état.</source>
        <translation>DC2 motor: to start it, choose its direction too; for a stop or a free run, the motor concerned. A motor not ticked keeps its state.</translation>
    </message>
    <message>
        <source>Le sens du moteur pour « Mise en route des moteurs DC » : « Sens + » ou « Sens - » (sans choix : « Sens - »).</source>
        <translation>The motor&apos;s direction for « Start the DC motors »: « Dir. + » or « Dir. - » (with no choice: « Dir. - »).</translation>
    </message>
    <message>
        <source>Le programme affiché et modifié (0 à 15)</source>
        <translation>The program shown and edited (0 to 15)</translation>
    </message>
    <message>
        <source>Choisissez le programme à afficher et à modifier, de « Programme n°0 » à « Programme n°15 ». Les seize programmes sont enregistrés ensemble dans un seul fichier.</source>
        <translation>Choose the program to show and edit, from « Program 0 » to « Program 15 ». The sixteen programs are saved together in one file.</translation>
    </message>
    <message>
        <source>Mettre en route DC1, DC2 ou les deux, dans un sens</source>
        <translation>Start DC1, DC2 or both, in one direction</translation>
    </message>
    <message>
        <source>Mise en route des moteurs DC : cochez « Moteur DC1 », « Moteur DC2 » ou les deux et choisissez leur sens. Le moteur tourne jusqu&apos;à son arrêt ; au moins un moteur doit être sélectionné.</source>
        <translation>Start the DC motors: tick « DC1 motor », « DC2 motor » or both and choose their direction. The motor turns until it is stopped; at least one motor must be selected.</translation>
    </message>
    <message>
        <source>Faire tourner le moteur pas à pas de −127 à 127 pas</source>
        <translation>Turn the stepper motor by -127 to 127 steps</translation>
    </message>
    <message>
        <source>Mise en route du moteur pas à pas : un nombre de pas de −127 à 127 (le signe donne le sens) et un temps entre les pas de 0 à 255 ms. Le programme continue pendant le mouvement.</source>
        <translation>Start the stepper motor: a number of steps from -127 to 127 (the sign gives the direction) and a time per step from 0 to 255 ms. The program goes on during the move.</translation>
    </message>
    <message>
        <source>Arrêter les moteurs cochés</source>
        <translation>Stop the motors ticked</translation>
    </message>
    <message>
        <source>Arret des moteurs : cochez les moteurs à arrêter (DC1, DC2, pas à pas). Le moteur pas à pas arrêté reste tenu en position. Au moins un moteur doit être sélectionné.</source>
        <translation>Stop the motors: tick the motors to stop (DC1, DC2, stepper). The stepper motor, stopped, stays held in position. At least one motor must be selected.</translation>
    </message>
    <message>
        <source>Laisser tourner librement les moteurs cochés</source>
        <translation>Let the motors ticked run free</translation>
    </message>
    <message>
        <source>Mise en roue libre des moteurs : comme l&apos;arrêt, mais les moteurs cochés tournent librement, sans être freinés ni tenus.</source>
        <translation>Let the motors run free: like the stop, but the motors ticked turn freely, neither braked nor held.</translation>
    </message>
    <message>
        <source>Attendre de 1 à 32767 ms</source>
        <translation>Wait from 1 to 32767 ms</translation>
    </message>
    <message>
        <source>Attente d&apos;un délais : le robot attend de 1 à 32767 ms ; les moteurs gardent leur état. Sans attente, les lignes s&apos;enchaînent sans que le temps passe.</source>
        <translation>Wait for a delay: the robot waits from 1 to 32767 ms; the motors keep their state. Without a wait, the lines follow each other without time passing.</translation>
    </message>
    <message>
        <source>Marquer une place par un nom (1 à 40 caractères)</source>
        <translation>Mark a place with a name (1 to 40 characters)</translation>
    </message>
    <message>
        <source>Définir un label : un nom de 1 à 40 caractères qui marque une place, pour y sauter ou pour en faire un sous-programme. Chaque label n&apos;est défini qu&apos;une fois dans les seize programmes.</source>
        <translation>Define a label: a name of 1 to 40 characters that marks a place, to jump there or to make it a subprogram. Each label is defined only once in the sixteen programs.</translation>
    </message>
    <message>
        <source>Appeler le sous-programme qui commence à un label</source>
        <translation>Call the subprogram that starts at a label</translation>
    </message>
    <message>
        <source>Appel sous programme : le robot va au label, exécute le sous-programme jusqu&apos;à « Retour de sous programme » et revient à la ligne suivante. Au plus 16 appels en cours l&apos;un dans l&apos;autre.</source>
        <translation>Call a subprogram: the robot goes to the label, runs the subprogram up to « Return from subprogram » and comes back to the next line. At most 16 calls running one inside the other.</translation>
    </message>
    <message>
        <source>Terminer un sous-programme et revenir après l&apos;appel</source>
        <translation>End a subprogram and come back after the call</translation>
    </message>
    <message>
        <source>Retour de sous programme : revient à la ligne qui suit l&apos;appel. Placez les sous-programmes après « Fin du programme », sinon le programme arrive sur le retour sans appel.</source>
        <translation>Return from subprogram: comes back to the line after the call. Put the subprograms after « End of the program », else the program reaches the return without a call.</translation>
    </message>
    <message>
        <source>Continuer au label (pour une boucle)</source>
        <translation>Go on at the label (for a loop)</translation>
    </message>
    <message>
        <source>Saut inconditionnel : le robot continue au label, sans retour. Un label au début et un saut à la fin font une boucle sans fin ; mettez-y une attente.</source>
        <translation>Unconditional jump: the robot goes on at the label, without return. A label at the start and a jump at the end make an endless loop; put a wait in it.</translation>
    </message>
    <message>
        <source>Allumer ou éteindre le mode debug</source>
        <translation>Switch the debug mode on or off</translation>
    </message>
    <message>
        <source>Passage en mode Debug : « On » allume le mode debug, « Off » l&apos;éteint ; il signale le passage du programme dans un morceau choisi.</source>
        <translation>Switch the debug mode: « On » switches the debug mode on, « Off » switches it off; it shows that the program passes through a chosen part.</translation>
    </message>
    <message>
        <source>Terminer le programme</source>
        <translation>End the program</translation>
    </message>
    <message>
        <source>Fin du programme : le programme s&apos;arrête, les moteurs gardent leur dernier état. Sans cette ligne, le robot continue dans le programme suivant.</source>
        <translation>End of the program: the program stops, the motors keep their last state. Without this line, the robot goes on into the next program.</translation>
    </message>
    <message>
        <source>Le moteur pas à pas, pour un arrêt ou une roue libre</source>
        <translation>The stepper motor, for a stop or a free run</translation>
    </message>
    <message>
        <source>Moteur pas à pas : cochez-le pour l&apos;arrêter (il reste tenu) ou le mettre en roue libre. La mise en route du pas à pas n&apos;en a pas besoin.</source>
        <translation>Stepper motor: tick it to stop it (it stays held) or to let it run free. Starting the stepper does not need it.</translation>
    </message>
    <message>
        <source>Nombre de pas : de −127 à 127 pas</source>
        <translation>Steps: from -127 to 127 steps</translation>
    </message>
    <message>
        <source>Temps entre les pas : de 0 à 255 ms</source>
        <translation>Time per step: from 0 to 255 ms</translation>
    </message>
    <message>
        <source>Le moteur DC1</source>
        <translation>The DC1 motor</translation>
    </message>
    <message>
        <source>Le sens du moteur DC1</source>
        <translation>The DC1 motor&apos;s direction</translation>
    </message>
    <message>
        <source>DC1 dans le sens +</source>
        <translation>DC1 in direction +</translation>
    </message>
    <message>
        <source>DC1 dans le sens -</source>
        <translation>DC1 in direction -</translation>
    </message>
    <message>
        <source>Le moteur DC2</source>
        <translation>The DC2 motor</translation>
    </message>
    <message>
        <source>Le sens du moteur DC2</source>
        <translation>The DC2 motor&apos;s direction</translation>
    </message>
    <message>
        <source>DC2 dans le sens +</source>
        <translation>DC2 in direction +</translation>
    </message>
    <message>
        <source>DC2 dans le sens -</source>
        <translation>DC2 in direction -</translation>
    </message>
    <message>
        <source>Délai : de 1 à 32767 ms</source>
        <translation>Delay: from 1 to 32767 ms</translation>
    </message>
    <message>
        <source>Label : de 1 à 40 caractères</source>
        <translation>Label: from 1 to 40 characters</translation>
    </message>
    <message>
        <source>Mode debug : On ou Off</source>
        <translation>Debug mode: On or Off</translation>
    </message>
    <message>
        <source>Allumer le mode debug</source>
        <translation>Switch the debug mode on</translation>
    </message>
    <message>
        <source>Éteindre le mode debug</source>
        <translation>Switch the debug mode off</translation>
    </message>
    <message>
        <source>Ajouter la ligne après la ligne choisie</source>
        <translation>Add the line after the chosen line</translation>
    </message>
    <message>
        <source>« &gt;&gt; » ajoute la ligne de l&apos;action choisie juste après la ligne choisie dans la liste (en première position si aucune n&apos;est choisie). Une valeur hors limites affiche un message et n&apos;ajoute rien.</source>
        <translation>« &gt;&gt; » adds the line of the chosen action just after the line chosen in the list (first if none is chosen). A value out of bounds shows a message and adds nothing.</translation>
    </message>
    <message>
        <source>Effacer la ligne choisie</source>
        <translation>Delete the chosen line</translation>
    </message>
    <message>
        <source>« &lt;&lt; » efface la ligne choisie dans la liste ; Ctrl+Z l&apos;annule.</source>
        <translation>« &lt;&lt; » deletes the line chosen in the list; Ctrl+Z undoes it.</translation>
    </message>
    <message>
        <source>Les lignes du programme</source>
        <translation>The program lines</translation>
    </message>
    <message>
        <source>Les lignes du programme choisi, numérotées. Un double-clic ou Entrée recharge une ligne dans le panneau ; la ligne suivante s&apos;ajoute après la ligne choisie.</source>
        <translation>The lines of the chosen program, numbered. A double click or Enter loads a line back into the panel; the next line is added after the chosen line.</translation>
    </message>
</context>
<context>
    <name>print_texts</name>
    <message>
        <source>Erreur d&apos;impression</source>
        <translation>Printing error</translation>
    </message>
    <message>
        <source>Programme:%1</source>
        <translation>Program:%1</translation>
    </message>
    <message>
        <source>L&apos;impression a échoué</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée</source>
        <translation>No printer is installed</translation>
    </message>
    <message>
        <source>Le chemin en taille réelle demande %1 pages, plus de %2 : imprimez-le sur une page</source>
        <translation>The path at real size needs %1 pages, more than %2: print it on one page</translation>
    </message>
    <message>
        <source>Pas à pas</source>
        <translation>Stepper</translation>
    </message>
    <message>
        <source>Sens +</source>
        <translation>Direction +</translation>
    </message>
    <message>
        <source>Sens -</source>
        <translation>Direction -</translation>
    </message>
    <message>
        <source>Roue libre</source>
        <translation>Free run</translation>
    </message>
    <message>
        <source>Arrêt</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Position du pas à pas</source>
        <translation>Stepper position</translation>
    </message>
    <message>
        <source>Programme n°%1 - moteur pas à pas bloquant</source>
        <translation>Program %1 - blocking stepper motor</translation>
    </message>
    <message>
        <source>Programme n°%1 - moteur pas à pas non bloquant</source>
        <translation>Program %1 - non-blocking stepper motor</translation>
    </message>
    <message>
        <source>%1 - Programme n°%2 - moteur pas à pas bloquant</source>
        <translation>%1 - Program %2 - blocking stepper motor</translation>
    </message>
    <message>
        <source>%1 - Programme n°%2 - moteur pas à pas non bloquant</source>
        <translation>%1 - Program %2 - non-blocking stepper motor</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Page %1 sur %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Événements</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Programme n°%1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Départ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Arrivée</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Sol - Programme n°%1 - %2</source>
        <translation>Floor - Program %1 - %2</translation>
    </message>
    <message>
        <source>Sol - %1 - Programme n°%2 - %3</source>
        <translation>Floor - %1 - Program %2 - %3</translation>
    </message>
    <message>
        <source>page %1/%2, colonne %3, rangée %4</source>
        <translation>page %1/%2, column %3, row %4</translation>
    </message>
    <message>
        <source>Échelle 1:%1</source>
        <translation>Scale 1:%1</translation>
    </message>
    <message>
        <source>Taille réelle : couper au trait, assembler les pages repère contre repère</source>
        <translation>Real size: cut along the line, join the pages mark to mark</translation>
    </message>
</context>
<context>
    <name>sim_texts</name>
    <message>
        <source> (pgm:%1, après la ligne %2)</source>
        <translation> (pgm:%1, after line %2)</translation>
    </message>
    <message>
        <source>continue dans le Programme n°%1</source>
        <translation>goes on into Program %1</translation>
    </message>
    <message>
        <source>Pas à pas : déplacement terminé</source>
        <translation>Stepper: move finished</translation>
    </message>
    <message>
        <source>%1 ; déplacement du pas à pas inachevé (%2 pas restants)</source>
        <translation>%1; stepper move unfinished (%2 steps left)</translation>
    </message>
    <message>
        <source>Fin du programme à l&apos;offset %1</source>
        <translation>End of the program at offset %1</translation>
    </message>
    <message>
        <source>Le Programme n°%1 n&apos;a rien à exécuter</source>
        <translation>Program %1 has nothing to run</translation>
    </message>
    <message>
        <source>Octet %1 qui n&apos;est pas une instruction à l&apos;offset %2</source>
        <translation>Byte %1 that is not an instruction at offset %2</translation>
    </message>
    <message>
        <source>Retour sans appel à l&apos;offset %1</source>
        <translation>Return without a call at offset %1</translation>
    </message>
    <message>
        <source>Pile d&apos;appels dépassée (plus de %1 appels imbriqués) à l&apos;offset %2</source>
        <translation>Call stack exceeded (more than %1 nested calls) at offset %2</translation>
    </message>
    <message>
        <source>Limite de temps atteinte (%1 ms) à l&apos;offset %2</source>
        <translation>Time limit reached (%1 ms) at offset %2</translation>
    </message>
    <message>
        <source>%1 instructions sans que le temps passe : boucle sans attente à l&apos;offset %2</source>
        <translation>%1 instructions without time passing: loop without a wait at offset %2</translation>
    </message>
    <message>
        <source>Arrêt à t=%1 ms : %2</source>
        <translation>Stopped at t=%1 ms: %2</translation>
    </message>
    <message>
        <source>arrêt</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>roue libre</source>
        <translation>free run</translation>
    </message>
    <message>
        <source>en position %1</source>
        <translation>at position %1</translation>
    </message>
    <message>
        <source>en position %1, libre</source>
        <translation>at position %1, free</translation>
    </message>
    <message>
        <source>rien à exécuter</source>
        <translation>nothing to run</translation>
    </message>
    <message>
        <source>pile d&apos;appels dépassée</source>
        <translation>call stack exceeded</translation>
    </message>
    <message>
        <source>Programme n°%1, t=%2 ms : DC%3 %4 dans A (%5), %6 dans B (%7)</source>
        <translation>Program %1, t=%2 ms: DC%3 %4 in A (%5), %6 in B (%7)</translation>
    </message>
    <message>
        <source>Programme n°%1, t=%2 ms : pas à pas %3 dans A (%4), %5 dans B (%6)</source>
        <translation>Program %1, t=%2 ms: stepper %3 in A (%4), %5 in B (%6)</translation>
    </message>
    <message>
        <source>Programme n°%1, t=%2 ms : debug %3 dans A (%4), %5 dans B (%6)</source>
        <translation>Program %1, t=%2 ms: debug %3 in A (%4), %5 in B (%6)</translation>
    </message>
    <message>
        <source>Programme n°%1, t=%2 ms : %3 dans A (%4), %5 dans B (%6)</source>
        <translation>Program %1, t=%2 ms: %3 in A (%4), %5 in B (%6)</translation>
    </message>
    <message>
        <source>Programme n°%1 : même comportement</source>
        <translation>Program %1: same behaviour</translation>
    </message>
    <message>
        <source>Position finale : x = %1 mm, y = %2 mm, cap = %3°</source>
        <translation>Final position: x = %1 mm, y = %2 mm, heading = %3°</translation>
    </message>
    <message>
        <source>Réglage du robot inconnu : « %1 » (vitesse, ecartement, gauche, dc1 ou dc2)</source>
        <translation>Unknown robot setting: « %1 » (vitesse, ecartement, gauche, dc1 or dc2)</translation>
    </message>
    <message>
        <source>Valeur incorrecte pour « %1 » : « %2 » (un nombre de 1 à 10000)</source>
        <translation>Wrong value for « %1 »: « %2 » (a number from 1 to 10000)</translation>
    </message>
    <message>
        <source>Valeur incorrecte pour « %1 » : « %2 » (DC1 ou DC2)</source>
        <translation>Wrong value for « %1 »: « %2 » (DC1 or DC2)</translation>
    </message>
    <message>
        <source>Valeur incorrecte pour « %1 » : « %2 » (normal ou inverse)</source>
        <translation>Wrong value for « %1 »: « %2 » (normal or inverse)</translation>
    </message>
    <message>
        <source>vitesse %1 mm/s, écartement %2 mm, roue gauche %3, DC1 %4, DC2 %5</source>
        <translation>speed %1 mm/s, track %2 mm, left wheel %3, DC1 %4, DC2 %5</translation>
    </message>
    <message>
        <source>« + » en avant</source>
        <translation>« + » forward</translation>
    </message>
    <message>
        <source>« + » en arrière</source>
        <translation>« + » backward</translation>
    </message>
</context>
<context>
    <name>ui_texts</name>
    <message>
        <source>Le contenu des programmes a été modifié
Voulez-vous vraiment tout effacer ?</source>
        <translation>The programs have been changed
Do you really want to clear everything?</translation>
    </message>
    <message>
        <source>Confirmation d&apos;effacement</source>
        <translation>Confirm clearing</translation>
    </message>
    <message>
        <source>Le contenu des programmes a été modifié
Voulez-vous vraiment quitter sans enregistrer?</source>
        <translation>The programs have been changed
Do you really want to quit without saving?</translation>
    </message>
    <message>
        <source>Confirmation de sortie</source>
        <translation>Confirm quitting</translation>
    </message>
    <message>
        <source>Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*</source>
        <translation>Program file (*.pgm)|*.pgm|All (*.*)|*.*</translation>
    </message>
    <message>
        <source>Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*</source>
        <translation>HEX file (*.hex)|*.hex|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Ouvrir un fichier de programmes</source>
        <translation>Open a program file</translation>
    </message>
    <message>
        <source>Enregistrer les programmes</source>
        <translation>Save the programs</translation>
    </message>
    <message>
        <source>Enregistrer le fichier HEX</source>
        <translation>Save the HEX file</translation>
    </message>
    <message>
        <source>Vérification des programmes</source>
        <translation>Verification of the programs</translation>
    </message>
    <message>
        <source>A Propos ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Zunavrex Version 1.0</source>
        <translation>Zunavrex Version 1.0</translation>
    </message>
    <message>
        <source>Éditeur et compilateur</source>
        <translation>Editor and compiler</translation>
    </message>
    <message>
        <source>des programmes du robot</source>
        <translation>of the robot&apos;s programs</translation>
    </message>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Erreur inattendue : %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
    <message>
        <source>Guide de l&apos;utilisateur</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>Sommaire</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>&amp;Rechercher :</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Un mot du guide, puis Entrée</source>
        <translation>A word of the guide, then Enter</translation>
    </message>
    <message>
        <source>Le guide de l&apos;utilisateur est introuvable : %1</source>
        <translation>The user guide cannot be found: %1</translation>
    </message>
    <message>
        <source>Bienvenue</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Bienvenue dans Zunavrex !&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Pour commencer, ouvrez le premier exemple : un moteur qui avance, une attente, un arrêt et la fin du programme. Le guide de l&apos;utilisateur explique chaque action, la vérification, la simulation et la compilation (touche F1).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Welcome to Zunavrex!&lt;/b&gt;&lt;/p&gt;&lt;p&gt;To begin, open the first example: a motor that moves, a wait, a stop and the end of the program. The user guide explains each action, the verification, the simulation and the compilation (key F1).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ouvrir le premier &amp;exemple</source>
        <translation>Open the first &amp;example</translation>
    </message>
    <message>
        <source>Lire le &amp;guide</source>
        <translation>Read the &amp;guide</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Ne plus afficher</source>
        <translation>&amp;Don&apos;t show again</translation>
    </message>
    <message>
        <source>Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?</source>
        <translation>Unsaved changes were found. Do you want to recover them?</translation>
    </message>
    <message>
        <source>Récupération</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier de récupération &apos;%1&apos; : les modifications ne seront pas protégées en cas d&apos;arrêt inattendu.</source>
        <translation>Cannot write the recovery file &apos;%1&apos;: the changes will not be protected against an unexpected stop.</translation>
    </message>
    <message>
        <source>Rempl.</source>
        <translation>Repl.</translation>
    </message>
    <message>
        <source>Remplacer la ligne</source>
        <translation>Replace the line</translation>
    </message>
    <message>
        <source>Importer un fichier HEX</source>
        <translation>Import a HEX file</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Jusqu&apos;à la &amp;fin</source>
        <translation>To the &amp;end</translation>
    </message>
    <message>
        <source>&amp;Une instruction</source>
        <translation>&amp;One instruction</translation>
    </message>
    <message>
        <source>Jusqu&apos;à la &amp;ligne choisie</source>
        <translation>To the chosen &amp;line</translation>
    </message>
    <message>
        <source>&amp;Recommencer</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Moteur pas à pas &amp;bloquant</source>
        <translation>&amp;Blocking stepper motor</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Li&amp;mite :</source>
        <translation>Li&amp;mit:</translation>
    </message>
    <message>
        <source>Exporter :</source>
        <translation>Export:</translation>
    </message>
    <message>
        <source>PNG ...</source>
        <translation>PNG ...</translation>
    </message>
    <message>
        <source>SVG ...</source>
        <translation>SVG ...</translation>
    </message>
    <message>
        <source>CSV ...</source>
        <translation>CSV ...</translation>
    </message>
    <message>
        <source>La ligne choisie ne donne aucune instruction</source>
        <translation>The chosen line gives no instruction</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier demandé</source>
        <translation>Cannot create the file asked for</translation>
    </message>
    <message>
        <source>Erreur d&apos;ouverture du fichier</source>
        <translation>Error opening the file</translation>
    </message>
    <message>
        <source>Exporter la chronologie en PNG</source>
        <translation>Export the timeline as PNG</translation>
    </message>
    <message>
        <source>Image PNG (*.png)|*.png</source>
        <translation>PNG image (*.png)|*.png</translation>
    </message>
    <message>
        <source>Exporter la chronologie en SVG</source>
        <translation>Export the timeline as SVG</translation>
    </message>
    <message>
        <source>Image SVG (*.svg)|*.svg</source>
        <translation>SVG image (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Exporter la chronologie en CSV</source>
        <translation>Export the timeline as CSV</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)|*.csv</source>
        <translation>CSV file (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Pas à pas</source>
        <translation>Stepper</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Simulation - Programme n°%1</source>
        <translation>Simulation - Program %1</translation>
    </message>
    <message>
        <source>&lt;span style=&apos;color:#1e7832&apos;&gt;&amp;#9632;&lt;/span&gt; Sens + &amp;nbsp; &lt;span style=&apos;color:#e15a50&apos;&gt;&amp;#9632;&lt;/span&gt; Sens - &amp;nbsp; &lt;span style=&apos;color:#e69b00&apos;&gt;&amp;#9636;&lt;/span&gt; Roue libre &amp;nbsp; &lt;span style=&apos;color:#b0b0b0&apos;&gt;&amp;#8212;&lt;/span&gt; Arrêt &amp;nbsp; &lt;span style=&apos;color:#3d6fd1&apos;&gt;&amp;#9632;&lt;/span&gt; Debug &amp;nbsp; &lt;b&gt;&amp;#8765;&lt;/b&gt; Position du pas à pas &amp;nbsp; Molette : zoom, glisser : déplacer, clic : curseur</source>
        <translation>&lt;span style=&apos;color:#1e7832&apos;&gt;&amp;#9632;&lt;/span&gt; Direction + &amp;nbsp; &lt;span style=&apos;color:#e15a50&apos;&gt;&amp;#9632;&lt;/span&gt; Direction - &amp;nbsp; &lt;span style=&apos;color:#e69b00&apos;&gt;&amp;#9636;&lt;/span&gt; Free run &amp;nbsp; &lt;span style=&apos;color:#b0b0b0&apos;&gt;&amp;#8212;&lt;/span&gt; Stop &amp;nbsp; &lt;span style=&apos;color:#3d6fd1&apos;&gt;&amp;#9632;&lt;/span&gt; Debug &amp;nbsp; &lt;b&gt;&amp;#8765;&lt;/b&gt; Stepper position &amp;nbsp; Wheel: zoom, drag: move, click: cursor</translation>
    </message>
    <message>
        <source>En cours : t = %1 ms, prochaine instruction à l&apos;offset %2</source>
        <translation>Running: t = %1 ms, next instruction at offset %2</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Texte à rechercher :</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Texte introuvable : « %1 »</source>
        <translation>Text not found: « %1 »</translation>
    </message>
    <message>
        <source>Renommer le label</source>
        <translation>Rename the label</translation>
    </message>
    <message>
        <source>Label à renommer :</source>
        <translation>Label to rename:</translation>
    </message>
    <message>
        <source>Nouveau nom du label « %1 » :</source>
        <translation>New name of the label « %1 »:</translation>
    </message>
    <message>
        <source>Aucune ligne ne définit, n&apos;appelle ni ne saute vers le label « %1 »</source>
        <translation>No line defines, calls or jumps to the label « %1 »</translation>
    </message>
    <message>
        <source>Le label « %1 » est déjà défini</source>
        <translation>The label « %1 » is already defined</translation>
    </message>
    <message>
        <source>Remarques sur les programmes</source>
        <translation>Remarks on the programs</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aucune remarque</source>
        <translation>No remarks</translation>
    </message>
    <message>
        <source>%1 (non enregistré)</source>
        <translation>%1 (not saved)</translation>
    </message>
    <message>
        <source>Sans nom</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Afficher les remarques sur les programmes</source>
        <translation>Show the remarks on the programs</translation>
    </message>
    <message>
        <source>La compilation échoue : Programme n°%1, ligne %2</source>
        <translation>The compilation fails: Program %1, line %2</translation>
    </message>
    <message>
        <source>La compilation échoue</source>
        <translation>The compilation fails</translation>
    </message>
    <message>
        <source>Compilé : %1</source>
        <translation>Compiled: %1</translation>
    </message>
    <message>
        <source>Enregistré : %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Ouvert : %1</source>
        <translation>Opened: %1</translation>
    </message>
    <message>
        <source>Ligne insérée</source>
        <translation>Line inserted</translation>
    </message>
    <message>
        <source>Ligne remplacée</source>
        <translation>Line replaced</translation>
    </message>
    <message>
        <source>Ligne supprimée</source>
        <translation>Line deleted</translation>
    </message>
    <message>
        <source>%1 lignes supprimées</source>
        <translation>%1 lines deleted</translation>
    </message>
    <message>
        <source>Ligne coupée</source>
        <translation>Line cut</translation>
    </message>
    <message>
        <source>%1 lignes coupées</source>
        <translation>%1 lines cut</translation>
    </message>
    <message>
        <source>Ligne copiée</source>
        <translation>Line copied</translation>
    </message>
    <message>
        <source>%1 lignes copiées</source>
        <translation>%1 lines copied</translation>
    </message>
    <message>
        <source>Ligne collée</source>
        <translation>Line pasted</translation>
    </message>
    <message>
        <source>%1 lignes collées</source>
        <translation>%1 lines pasted</translation>
    </message>
    <message>
        <source>Ligne déplacée</source>
        <translation>Line moved</translation>
    </message>
    <message>
        <source>%1 lignes déplacées</source>
        <translation>%1 lines moved</translation>
    </message>
    <message>
        <source>Ligne dupliquée</source>
        <translation>Line duplicated</translation>
    </message>
    <message>
        <source>%1 lignes dupliquées</source>
        <translation>%1 lines duplicated</translation>
    </message>
    <message>
        <source>Label renommé sur %1 lignes</source>
        <translation>Label renamed on %1 lines</translation>
    </message>
    <message>
        <source>Aucune erreur ni aucun avertissement</source>
        <translation>No errors and no warnings</translation>
    </message>
    <message>
        <source>contient une erreur</source>
        <translation>holds an error</translation>
    </message>
    <message>
        <source>Texte (*.txt)|*.txt|Tous (*.*)|*.*</source>
        <translation>Text (*.txt)|*.txt|All (*.*)|*.*</translation>
    </message>
    <message>
        <source>Importer un texte</source>
        <translation>Import a text</translation>
    </message>
    <message>
        <source>Exporter les programmes en texte</source>
        <translation>Export the programs as text</translation>
    </message>
    <message>
        <source>Exporté : %1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>Préférences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>&amp;Commande de programmation :</source>
        <translation>Programming &amp;command:</translation>
    </message>
    <message>
        <source>Commande de programmation</source>
        <translation>Programming command</translation>
    </message>
    <message>
        <source>&amp;Port série :</source>
        <translation>Serial &amp;port:</translation>
    </message>
    <message>
        <source>Port série</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>&amp;Temps maximal :</source>
        <translation>&amp;Time limit:</translation>
    </message>
    <message>
        <source>Temps maximal de l&apos;envoi en secondes</source>
        <translation>Time limit of the upload in seconds</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Langue :</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>La langue choisie s&apos;applique au prochain démarrage de l&apos;éditeur.</source>
        <translation>The chosen language applies at the editor&apos;s next start.</translation>
    </message>
    <message>
        <source>Envoi au robot</source>
        <translation>Send to the robot</translation>
    </message>
    <message>
        <source>Sortie de l&apos;outil de programmation</source>
        <translation>Output of the programming tool</translation>
    </message>
    <message>
        <source>Avancement de l&apos;envoi</source>
        <translation>Progress of the upload</translation>
    </message>
    <message>
        <source>Résultat de l&apos;envoi</source>
        <translation>Result of the upload</translation>
    </message>
    <message>
        <source>Envoi en cours ...</source>
        <translation>Sending ...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exporter les programmes en PDF</source>
        <translation>Export the programs as PDF</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)|*.pdf</source>
        <translation>PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?
« Annuler » les garde pour le prochain démarrage, « Supprimer » les efface.</source>
        <translation>Unsaved changes were found. Do you want to recover them?
« Cancel » keeps them for the next start, « Delete » erases them.</translation>
    </message>
    <message>
        <source>Des modifications non enregistrées ont été retrouvées. Voulez-vous les récupérer ?
Elles portent sur le fichier « %1 ».
« Annuler » les garde pour le prochain démarrage, « Supprimer » les efface.</source>
        <translation>Unsaved changes were found. Do you want to recover them?
They concern the file « %1 ».
« Cancel » keeps them for the next start, « Delete » erases them.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Lec&amp;ture</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>&amp;Vitesse :</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>t = %1,%2 s</source>
        <translation>t = %1.%2 s</translation>
    </message>
    <message>
        <source>Pil&amp;e :</source>
        <translation>Stac&amp;k:</translation>
    </message>
    <message>
        <source> appels</source>
        <translation> calls</translation>
    </message>
    <message>
        <source>Les programmes ont changé : la prochaine commande les compile et reprend à t = 0 ms.</source>
        <translation>The programs have changed: the next command compiles them and starts again at t = 0 ms.</translation>
    </message>
    <message>
        <source>Les programmes ne se compilent pas : voir les messages de la fenêtre principale.</source>
        <translation>The programs do not compile: see the main window&apos;s messages.</translation>
    </message>
    <message>
        <source>Point d&apos;arrêt : arrêt avant la ligne %1 du Programme n°%2, t = %3 ms</source>
        <translation>Breakpoint: stopped before line %1 of Program %2, t = %3 ms</translation>
    </message>
    <message>
        <source>La chronologie garde les %1 premiers événements ; %2 autres ne sont pas montrés.</source>
        <translation>The timeline keeps the first %1 events; %2 others are not shown.</translation>
    </message>
    <message>
        <source>&amp;Imprimer la chronologie</source>
        <translation>Pri&amp;nt the timeline</translation>
    </message>
    <message>
        <source>&amp;Comparer avec un fichier ...</source>
        <translation>&amp;Compare with a file ...</translation>
    </message>
    <message>
        <source>Comparer avec un fichier</source>
        <translation>Compare with a file</translation>
    </message>
    <message>
        <source>Fichier pgm, texte ou HEX (*.pgm *.txt *.hex)|*.pgm;*.txt;*.hex|Tous (*.*)|*.*</source>
        <translation>Program, text or HEX file (*.pgm *.txt *.hex)|*.pgm;*.txt;*.hex|All (*.*)|*.*</translation>
    </message>
    <message>
        <source>Lignes du programme</source>
        <translation>Program lines</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Événements</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Chronologie</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Chronologie comparée</source>
        <translation>Compared timeline</translation>
    </message>
    <message>
        <source>Le fichier « %1 » (%2 octets), parmi les fichiers de récupération, n&apos;en est pas un : il ne peut pas être lu. Voulez-vous le supprimer ?
« Annuler » le garde.</source>
        <translation>The file « %1 » (%2 bytes), among the recovery files, is not one: it cannot be read. Do you want to delete it?
« Cancel » keeps it.</translation>
    </message>
    <message>
        <source>Les programmes contiennent des erreurs (%1). La première :
%2%3

Les envoyer quand même au robot ?</source>
        <translation>The programs hold errors (%1). The first one:
%2%3

Send them to the robot all the same?</translation>
    </message>
    <message>
        <source> (programme n°%1, ligne %2)</source>
        <translation> (program %1, line %2)</translation>
    </message>
    <message>
        <source>Envoyer au robot</source>
        <translation>Send to the robot</translation>
    </message>
    <message>
        <source>Envoyer quand même</source>
        <translation>Send all the same</translation>
    </message>
    <message>
        <source>&amp;Sol</source>
        <translation>&amp;Floor</translation>
    </message>
    <message>
        <source>Sol : le chemin du robot</source>
        <translation>Floor: the robot&apos;s path</translation>
    </message>
    <message>
        <source>&amp;Ajuster</source>
        <translation>F&amp;it</translation>
    </message>
    <message>
        <source>Ajuster : tout le chemin dans la vue</source>
        <translation>Fit: the whole path in the view</translation>
    </message>
    <message>
        <source>Robot à t = %1 ms : x = %2 mm, y = %3 mm, cap = %4°</source>
        <translation>Robot at t = %1 ms: x = %2 mm, y = %3 mm, heading = %4°</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>&amp;Vitesse des roues :</source>
        <translation>&amp;Wheel speed:</translation>
    </message>
    <message>
        <source> mm/s</source>
        <translation> mm/s</translation>
    </message>
    <message>
        <source>Écarte&amp;ment des roues :</source>
        <translation>Wheel &amp;track:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Roue gauche :</source>
        <translation>&amp;Left wheel:</translation>
    </message>
    <message>
        <source>DC&amp;%1 : « + » fait avancer le robot</source>
        <translation>DC&amp;%1: « + » drives the robot forward</translation>
    </message>
    <message>
        <source>« Fichier &gt; Exporter en PDF ... » écrit les mêmes pages dans un fichier PDF, que vous pourrez imprimer depuis une autre machine.</source>
        <translation>« File &gt; Export as PDF ... » writes the same pages into a PDF file, which you can print from another machine.</translation>
    </message>
    <message>
        <source>Exporter en PDF ...</source>
        <translation>Export as PDF ...</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été modifié.</source>
        <translation>The file was not changed.</translation>
    </message>
    <message>
        <source>Les lignes lues avant l&apos;endroit où le fichier n&apos;est plus lisible sont affichées ; le fichier n&apos;a pas été modifié. « Enregistrer sous ... » les garde dans un autre fichier.</source>
        <translation>The lines read before the place where the file stops being readable are shown; the file was not changed. « Save as ... » keeps them in another file.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Préférences ...</source>
        <translation>&amp;Preferences ...</translation>
    </message>
    <message>
        <source>%1%2 — Zunavrex</source>
        <translation>%1%2 — Zunavrex</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Exemple ouvert : %1</source>
        <translation>Example opened: %1</translation>
    </message>
    <message>
        <source>&amp;Monter les lignes</source>
        <translation>Move the lines &amp;up</translation>
    </message>
    <message>
        <source>&amp;Descendre les lignes</source>
        <translation>Move the lines &amp;down</translation>
    </message>
    <message>
        <source>%1-programme-%2</source>
        <translation>%1-program-%2</translation>
    </message>
    <message>
        <source>simulation</source>
        <translation>simulation</translation>
    </message>
    <message>
        <source>Nouveaux programmes, vides</source>
        <translation>New programs, empty</translation>
    </message>
    <message>
        <source>Revenu à l&apos;état enregistré</source>
        <translation>Back to the saved state</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source>1 ligne collée</source>
        <translation>1 line pasted</translation>
    </message>
    <message>
        <source>1 ligne ignorée</source>
        <translation>1 line skipped</translation>
    </message>
    <message>
        <source>%1 lignes ignorées</source>
        <translation>%1 lines skipped</translation>
    </message>
    <message>
        <source>%1, %2 : %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>{hex} : le fichier HEX des programmes, {port} : le port série. Par exemple : </source>
        <translation>{hex}: the programs&apos; HEX file, {port}: the serial port. For example: </translation>
    </message>
    <message>
        <source>avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i</source>
        <translation>avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i</translation>
    </message>
    <message>
        <source>En cours : t = %1 ms, prochaine instruction : programme %2, ligne %3</source>
        <translation>Running: t = %1 ms, next instruction: program %2, line %3</translation>
    </message>
    <message>
        <source>« Exporter en PDF ... » écrit les mêmes pages dans un fichier PDF, que vous pourrez imprimer depuis une autre machine.</source>
        <translation>« Export as PDF ... » writes the same pages into a PDF file, which you can print from another machine.</translation>
    </message>
    <message>
        <source>PDF ...</source>
        <translation>PDF ...</translation>
    </message>
    <message>
        <source>Exporter la chronologie en PDF</source>
        <translation>Export the timeline as PDF</translation>
    </message>
</context>
<context>
    <name>upload_texts</name>
    <message>
        <source>Envoi au robot</source>
        <translation>Send to the robot</translation>
    </message>
    <message>
        <source>Aucune commande de programmation n&apos;est réglée : indiquez dans Outils &gt; Préférences ... (ou par --programmer) la ligne qui lance l&apos;outil de programmation du robot, avec {hex} à la place du fichier HEX et {port} à la place du port série, par exemple : avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i</source>
        <translation>No programming command is set: give in Tools &gt; Preferences ... (or with --programmer) the line that starts the robot&apos;s programming tool, with {hex} in place of the HEX file and {port} in place of the serial port, for example: avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i</translation>
    </message>
    <message>
        <source>La commande de programmation a un guillemet non fermé</source>
        <translation>The programming command has an unclosed quote</translation>
    </message>
    <message>
        <source>La commande de programmation ne contient pas {hex} : l&apos;outil ne recevrait pas le fichier HEX des programmes</source>
        <translation>The programming command does not hold {hex}: the tool would not get the programs&apos; HEX file</translation>
    </message>
    <message>
        <source>La commande de programmation contient {port} mais aucun port série n&apos;est indiqué (Outils &gt; Préférences ... ou --port)</source>
        <translation>The programming command holds {port} but no serial port is given (Tools &gt; Preferences ... or --port)</translation>
    </message>
    <message>
        <source>Outil de programmation introuvable</source>
        <translation>Programming tool not found</translation>
    </message>
    <message>
        <source>L&apos;outil de programmation du robot s&apos;installe à part, c&apos;est un paquet Debian : sudo apt install suivi du nom du paquet qui le fournit, ou bien son chemin complet dans la commande de programmation</source>
        <translation>The robot&apos;s programming tool is installed on its own, as a Debian package: sudo apt install followed by the name of the package that provides it, or else its full path in the programming command</translation>
    </message>
    <message>
        <source>Impossible de lancer l&apos;outil de programmation</source>
        <translation>Cannot start the programming tool</translation>
    </message>
    <message>
        <source>L&apos;outil de programmation a échoué (code de sortie %1)</source>
        <translation>The programming tool failed (exit code %1)</translation>
    </message>
    <message>
        <source>L&apos;outil de programmation s&apos;est arrêté sur le signal %1</source>
        <translation>The programming tool stopped on signal %1</translation>
    </message>
    <message>
        <source>L&apos;outil de programmation n&apos;a pas fini en %1 s : il a été arrêté, les programmes n&apos;ont peut-être pas été envoyés</source>
        <translation>The programming tool did not finish in %1 s: it was stopped, the programs may not have been sent</translation>
    </message>
    <message>
        <source>Envoi annulé : l&apos;outil de programmation a été arrêté, les programmes n&apos;ont peut-être pas été envoyés</source>
        <translation>Upload cancelled: the programming tool was stopped, the programs may not have been sent</translation>
    </message>
    <message>
        <source>Les programmes ont été envoyés au robot</source>
        <translation>The programs were sent to the robot</translation>
    </message>
    <message>
        <source>Le port série ne peut pas être ouvert faute de permission</source>
        <translation>The serial port cannot be opened for lack of permission</translation>
    </message>
    <message>
        <source>L&apos;utilisateur doit être dans le groupe dialout : sudo adduser $USER dialout, puis fermer la session et se reconnecter</source>
        <translation>The user must be in the dialout group: sudo adduser $USER dialout, then log out and log in again</translation>
    </message>
    <message>
        <source>Le port série n&apos;est pas un périphérique présent</source>
        <translation>The serial port is not a device present</translation>
    </message>
    <message>
        <source>Ports série présents</source>
        <translation>Serial ports present</translation>
    </message>
    <message>
        <source>Aucun port série n&apos;est présent : vérifiez que le robot est branché</source>
        <translation>No serial port is present: check that the robot is plugged in</translation>
    </message>
    <message>
        <source>Aucune commande de programmation n&apos;est réglée : indiquez dans Outils &gt; Préférences ... (le bouton « Préférences ... » ci-dessous) la ligne qui lance l&apos;outil de programmation du robot, avec {hex} à la place du fichier HEX et {port} à la place du port série, par exemple : avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i</source>
        <translation>No programming command is set: give in Tools &gt; Preferences ... (the « Preferences ... » button below) the line that starts the robot&apos;s programming tool, with {hex} in place of the HEX file and {port} in place of the serial port, for example: avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i</translation>
    </message>
</context>
</TS>
