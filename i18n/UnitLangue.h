// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"
#include "Diviseur.h"
#include "LectureSaisie.h"
#include "MarquageCms.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ohmaton {

class CibleTraduction;
class FichierIni;

// The texts of the messages the program shows. The translation file may replace them at start-up.
struct MessagesLangue {
    std::string msgErreurVal = "Erreur dans la valeur saisie";
    std::string msgMinimum = "0,1 Ohm minimum";
    std::string msgMaximum = "99 M Ohms maximum";
    // What the reader did not understand in a value, or the key the search field refused; %1 stands for it.
    std::string msgIncompris = "Non compris : \u00AB\u00A0%1\u00A0\u00BB";
    // The other reasons a value text is refused: a number that reads two ways (%1, then its two readings), a text
    // without a value (%1).
    std::string msgAmbigu = "Ambigu : \u00AB\u00A0%1\u00A0\u00BB peut valoir %2 ou %3";
    std::string msgSansValeur = "Pas de valeur dans \u00AB\u00A0%1\u00A0\u00BB";
    // A value read with more digits than its bands show: %1 the value read, %2 the band count.
    std::string msgDeuxChiffres = "%1 tap\u00E9 : %2 anneaux n'en montrent que deux chiffres";
    std::string msgTroisChiffres = "%1 tap\u00E9 : %2 anneaux n'en montrent que trois chiffres";
    // What a click on that note does, with 3 or 4 bands.
    std::string msgCinqAnneaux = "Un clic montre la valeur avec 5 anneaux";

    // The SMD markings page and ohmaton-cli --smd: the schemes' names, the refusals of a marking, and the texts
    // around the markings of a value.
    std::string codageTroisChiffres = "3 chiffres";
    std::string codageQuatreChiffres = "4 chiffres";
    std::string codageRTroisCaracteres = "R, 3 caractères";
    std::string codageRQuatreCaracteres = "R, 4 caractères";
    std::string codageEia96 = "EIA-96";
    std::string codageStrap = "Strap 0 Ohm";
    std::string msgMarquageVide = "Tapez le marquage lu sur la résistance, par exemple 472, 4701, 4R7 ou 01C.";
    std::string msgMarquageLongueur = "Un marquage a 3 ou 4 caractères (472, 4701, 4R7, 49R9, 01C), ou c'est 0.";
    std::string msgMarquageForme = "Marquage inconnu : attendu 3 ou 4 chiffres, des chiffres avec R pour virgule, "
                                   "ou 2 chiffres et une lettre EIA-96 (Z, Y, R, X, S, A, B, H, C, D, E ou F).";
    std::string msgMarquageIndice = "Un code EIA-96 commence par un numéro de 01 à 96.";
    std::string sansMarquage = "aucun marquage exact";
    std::string marquageAussi = "aussi :";

    // The combinations page's texts that it writes itself: under the answers, and while a search takes long.
    std::string assocClic = "Un clic sur une valeur l'envoie à la calculatrice.";
    std::string assocCalcul = "Calcul en cours...";
    // The parts' range (%1 to %2), said while no target is typed; a target out of the reach of the parts (%1 the
    // most parts, %2 to %3 what they can make).
    std::string assocPlage = "Parties de %1 à %2 Ohms.";
    std::string assocHorsPortee = "Hors de portée : %1 parties au plus donnent de %2 à %3 Ohms.";
    // The same for a single part: %1 is then 1, which the text need not say.
    std::string assocHorsPorteeUne = "Hors de portée : une seule partie donne de %2 à %3 Ohms.";
    std::string assocExacte = "exacte"; // in place of the error of an exact answer (a combination, a divider)
    // A combination's operators as a screen reader says them, "+" and "//": "22 K, en parallèle avec 22 K".
    std::string assocEnSerie = "en série avec";
    std::string assocEnParallele = "en parallèle avec";

    // A divider request the search refuses (the divider page, ohmaton-cli --divider), by its reason.
    std::string divRapport = "Le rapport Vout/Vin doit être entre 0 et 1 : Vout plus petite que Vin.";
    std::string divTensions = "Les tensions doivent être positives, et Vout plus grande que Vref.";
    std::string divBornes = "Bornes contraires : un minimum au-dessus de son maximum, ou une borne négative.";
    std::string divCourantSansVin = "Une borne de courant demande la tension d'entrée Vin.";
    std::string divAucunePartie = "Aucune valeur disponible dans la plage des résistances.";
    std::string divAucunPont = "Aucun couple de résistances ne respecte ces bornes.";
    std::string divStock
        = "Stock refusé : au plus 2000 valeurs, chacune un nombre entier de millièmes d'Ohm.";

    // The divider page: its kinds of request, the worst case's tolerance when it is the series' usual one, and the
    // details of the divider chosen: %1 its current, %2 and %3 the power in R1 and R2; %1 the tolerance, %2 and %3
    // the lowest and highest output.
    std::string divGenreTensions = "Ve \u2192 Vs";
    std::string divGenreRapport = "Rapport";
    std::string divGenreRegulateur = "Régulateur";
    std::string divToleranceUsuelle = "usuelle";
    std::string divCourant = "Courant %1 ; puissance R1 %2, R2 %3";
    std::string divPireCas = "Pire cas (\u00B1 %1) : de %2 à %3";

    // The text for a message the engine asked for; empty for Message::Aucun.
    const std::string& texte(Message message) const;
    const std::string& texte(CodageMarquage codage) const;
    const std::string& texte(RefusMarquage refus) const; // empty for RefusMarquage::Aucun
    const std::string& texte(RefusDiviseur refus) const; // empty for RefusDiviseur::Aucun

    // The same, with a refused value's second line saying why the reader refused it (when there is something to
    // name).
    std::string texte(Message message, const SaisieLue& lue) const;

    // The note of a value read whose digits the bands do not all show, or empty when they do.
    std::string noteChiffres(const SaisieLue& lue, const CodeCouleurs& code) const;

    // msgIncompris with the part not understood in place of its first %1.
    std::string ligneIncompris(std::string_view incompris) const;

    // Text by text: a translation that re-labels no message leaves them equal to the built-in ones.
    bool operator==(const MessagesLangue&) const = default;

    // Every text with the decimal mark of its numbers written `separateur` (SeparateurDansTexte): a translation
    // writes "0,1" or "0.1" once, while the values around the message take the separator in force.
    void metsSeparateur(char separateur);
};

// `texte` with the decimal mark of each number in it written `separateur`: a point or a comma between two digits.
// One that three digits follow after a number other than 0 ("2,000", "1.500") may be a group of thousands and is
// left as it is; "0,125" is a decimal. "0,1 Ohm minimum" with a point is "0.1 Ohm minimum".
std::string SeparateurDansTexte(std::string texte, char separateur);

// A message with its %1, %2 and %3 filled in, each once, from left to right as they stand in the text; a
// translation may put them in any order.
std::string Remplit(std::string modele, std::initializer_list<std::string_view> champs);

// Shown when applying the translation file fails; never translated, since the translation is what failed.
inline constexpr const char* msgErreurTraduction = "Erreur lors de la traduction.\r\nError during translation";

// At most this many help paragraphs are read. The count comes from the file and each paragraph costs a read and
// two lines of the help page, so a damaged count ("NbPar=2000000000") would hold start-up for hours; a thousand
// paragraphs is a hundred times the built-in help and keeps the help page under two megabytes.
inline constexpr int NbParMaximum = 1000;

// A key the translation reads from the file.
struct CleTraduction {
    std::string section;
    std::string cle;
    int paragraphe = 0; // the help's paragraph the key holds (1 for "P1"), 0 for any other key
};

// Every key the translation reads, in the order it reads them: the program's own list, for the reader to keep only
// those and for the tests to hold the translation files to. A colour key comes once for each of the three colour
// tables that reads it; the help's paragraphs go up to NbParMaximum, of which a file has as many as its "NbPar".
const std::vector<CleTraduction>& clesTraduction();

// Applies the translation file at chemin to the target: captions, message texts, help text, menu items, colour
// names, texts for screen readers, then places the four value labels after their captions. A missing or unreadable file
// reads as an empty one. Any failure shows msgErreurTraduction through the target and skips the remaining steps; what
// was applied stays.
void ChargerTraduction(const std::filesystem::path& chemin, CibleTraduction& cible);

// The same from a file already read (FichierIni::depuisOctets), for the fuzzers, which hold its bytes in memory.
void ChargerTraduction(const FichierIni& fichier, CibleTraduction& cible);

} // namespace ohmaton
