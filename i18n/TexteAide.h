// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <array>

// The built-in help, one paragraph a line; the help page shows an empty line after each.
inline constexpr std::array<const char*, 13> TexteAide {
    "OHMATON vous aide à choisir vos résistances : il traduit une valeur en anneaux de couleur et les anneaux "
    "en valeur, pour les résistances à 3, 4, 5 et 6 anneaux, les dessine et donne les valeurs normalisées les "
    "plus proches.",
    "Pour chercher une valeur, tapez-la dans le champ \"Valeur recherchée\" puis cliquez sur OK ou appuyez sur "
    "Entrée : les anneaux, le résultat et les valeurs les plus proches des séries E6 à E96 s'affichent.",
    "Le séparateur décimal peut être une virgule ou un point : \"4,7K\", \"4.7k\" et \"4K7\" désignent la "
    "même valeur, et \"1e3\" vaut 1 K. La casse compte, comme en SI : k ou K kilo, M ou Meg méga, m milli "
    "(\"100mΩ\" vaut 0,1 Ohm), G giga, u ou µ micro ; tapée au clavier, la lettre m s'écrit M. R tient lieu de "
    "virgule, comme sur les composants : \"4R7\", \"R47\", \"100R\". Une ligne de nomenclature se lit aussi : "
    "l'unité (Ω, ohm), une tolérance (\"1 %\", \"± 5 %\", \"+/-1%\", ou la lettre CEI 60062 : \"4K7F\" 1 %, "
    "\"100RJ\" 5 %, 20 % pour 3 anneaux), un boîtier (0603, 1206...), une puissance (\"1/4W\", \"125mW\") et les "
    "mots RES, SMD. Un nombre qui se lit de deux façons est refusé (\"4.700\" : 4,7 ou 4 700 ?) ; \"1.000.000\" "
    "et \"4 700\" se lisent en milliers. Aucun chiffre n'est laissé de côté : \"4,7K5\" ou \"4,7K 22\" sont "
    "refusés, et le message dit ce qui n'a pas été compris. Une touche qui n'a pas sa place est refusée avec un bip.",
    "Les valeurs acceptées vont de 0,1 Ohm à 99 M Ohms ; au-delà, le message donne la limite. Les anneaux "
    "montrent deux chiffres (3 et 4 anneaux) ou trois (5 et 6) : quand la valeur tapée en a davantage, une ligne "
    "sous le résultat le dit, et un clic sur elle passe à 5 anneaux.",
    "Vous pouvez aussi choisir directement la couleur de chaque anneau dans les listes, ou sur le dessin : un "
    "clic sur un anneau ouvre sa liste, la molette change sa couleur. La valeur, la tolérance et les couleurs "
    "sont mises à jour aussitôt.",
    "Les valeurs normalisées sont les valeurs que l'on trouve dans le commerce. Un clic sur l'une d'elles "
    "l'affiche comme valeur courante, en changeant si besoin le nombre d'anneaux et la tolérance.",
    "La page CMS lit le marquage imprimé sur une résistance pour montage en surface : 3 ou 4 chiffres (\"472\", "
    "\"4701\"), des chiffres avec R pour virgule (\"4R7\") ou un code EIA-96 (\"01C\"). Elle donne la valeur, "
    "le codage et sa tolérance usuelle, et \"Voir les anneaux\" porte la valeur à la calculatrice ; en dessous, "
    "les marquages de la valeur calculée.",
    "La page Associations cherche, pour une valeur visée, la meilleure façon de l'obtenir avec 1 à 4 résistances "
    "d'une série, en série (+) ou en parallèle (//), et donne l'écart de chacune. Un clic sur une valeur l'envoie "
    "à la calculatrice.",
    "La page Diviseur choisit R1 (en haut) et R2 (en bas) d'un pont diviseur : une tension de sortie Vs depuis Ve, "
    "un rapport Vs/Ve, ou la contre-réaction d'un régulateur (Vs = Vréf × (1 + R1/R2) + Iadj × R1). Les tensions "
    "s'écrivent \"3,3\", \"3V3\" ou \"800mV\". Choisissez la série, une ou deux résistances par branche, la plage "
    "des résistances, R2 au plus et les valeurs à éviter (\"Sauf\", séparées par des blancs ou des ;). Les "
    "meilleurs ponts s'affichent, le plus juste d'abord ; celui que vous cochez est dessiné, avec son courant, la "
    "puissance dans chaque résistance et le pire cas que permettent les tolérances. ohmaton-cli --divider fait de "
    "même dans un terminal.",
    "Le bouton Réduire place OHMATON dans la zone de notification, près de l'horloge. Double-cliquez sur son "
    "icône pour faire revenir la fenêtre.",
    "OHMATON s'obtient de deux façons : installé par son paquet, qui l'ajoute aussi au menu du bureau, ou sous "
    "la forme d'un seul fichier programme, qui fonctionne depuis n'importe quel dossier sans installation. Une "
    "traduction est un fichier \"lang.omt\" : l'anglaise vient avec le paquet et sert quand le système est en "
    "anglais ; un lang.omt placé dans ~/.config/ohmaton/, ou à côté du fichier programme, passe avant.",
    "Pour désinstaller OHMATON, retirez son paquet, ou supprimez le fichier programme et son fichier de langue : "
    "il n'écrit rien sur le disque ni dans la configuration du système.",
    "OHMATON est fourni tel quel, sans aucune garantie : vérifiez toujours vos composants avant de les souder.",
};
