// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <array>

// The built-in help, one paragraph a line; the help page shows an empty line after each.
inline constexpr std::array<const char*, 10> TexteAide {
    "OHMATON vous aide à choisir vos résistances : il traduit une valeur en anneaux de couleur et les anneaux "
    "en valeur, pour les résistances à 3, 4, 5 et 6 anneaux, les dessine et donne les valeurs normalisées les "
    "plus proches.",
    "Pour chercher une valeur, tapez-la dans le champ \"Valeur recherchée\" puis cliquez sur OK ou appuyez sur "
    "Entrée : les anneaux, le résultat et les valeurs les plus proches des séries E6 à E96 s'affichent.",
    "Le séparateur décimal peut être une virgule ou un point. Les lettres K (kilo) et M (méga), majuscules ou "
    "minuscules, se placent après le nombre ou à la place du séparateur : \"12300\", \"12,3K\", \"12.3k\" et "
    "\"12K3\" désignent la même valeur, et \"1e3\" vaut 1 K. La lettre R tient lieu de virgule, comme sur les "
    "composants : \"4R7\" vaut 4,7 Ohms, \"R47\" 0,47 et \"100R\" 100. L'unité peut suivre (\"4,7 kΩ\", "
    "\"10 K ohms\"), puis une tolérance de la liste (\"4K7 1 %\", \"4K7 ± 5 %\"), qui la choisit ; à 2 % et moins, "
    "on passe à 5 anneaux. Tapée, collée ou déposée dans le champ, une valeur se lit de la même façon. Une touche "
    "qui n'a pas sa place dans une valeur est refusée avec un bip, et un texte illisible donne un message qui dit "
    "ce qui n'a pas été compris.",
    "Les valeurs acceptées vont de 0,1 Ohm à 99 M Ohms. Seuls les deux ou trois chiffres que les anneaux "
    "peuvent montrer sont retenus.",
    "Vous pouvez aussi choisir directement la couleur de chaque anneau dans les listes, ou sur le dessin : un "
    "clic sur un anneau ouvre sa liste, la molette change sa couleur. La valeur, la tolérance et les couleurs "
    "sont mises à jour aussitôt.",
    "Les valeurs normalisées sont les valeurs que l'on trouve dans le commerce. Un clic sur l'une d'elles "
    "l'affiche comme valeur courante, en changeant si besoin le nombre d'anneaux et la tolérance.",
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
