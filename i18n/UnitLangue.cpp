// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "UnitLangue.h"

#include "CibleTraduction.h"
#include "FichierIni.h"
#include "FormatValeur.h"
#include "LegendesIntegrees.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace ohmaton {

// The returned reference points into this object, so it shows a later translation of the text and
// must not outlive the object.
const std::string& MessagesLangue::texte(Message message) const
{
    // Returning a reference needs a string that outlives the call; this one serves Aucun and a
    // value outside the enumeration.
    static const std::string aucun;
    switch (message) {
    case Message::ErreurVal:
        return msgErreurVal;
    case Message::Minimum:
        return msgMinimum;
    case Message::Maximum:
        return msgMaximum;
    case Message::Aucun:
        break;
    }
    return aucun;
}

// Works as the overload for Message: each refusal maps to one translated text, and Aucun gives the
// shared empty string, so a caller can show the result without testing for a refusal first.
const std::string& MessagesLangue::texte(RefusDiviseur refus) const
{
    static const std::string aucun;
    switch (refus) {
    case RefusDiviseur::RapportHorsPlage:
        return divRapport;
    case RefusDiviseur::TensionsHorsPlage:
        return divTensions;
    case RefusDiviseur::BornesContraires:
        return divBornes;
    case RefusDiviseur::CourantSansTension:
        return divCourantSansVin;
    case RefusDiviseur::AucunePartie:
        return divAucunePartie;
    case RefusDiviseur::AucunPont:
        return divAucunPont;
    case RefusDiviseur::StockRefuse:
        return divStock;
    case RefusDiviseur::Aucun:
        break;
    }
    return aucun;
}

// Unlike the other overloads this one has no empty result: Strap leaves the switch and shares the
// final return with a value outside the enumeration, so both read as the strap's text.
const std::string& MessagesLangue::texte(CodageMarquage codage) const
{
    switch (codage) {
    case CodageMarquage::TroisChiffres:
        return codageTroisChiffres;
    case CodageMarquage::QuatreChiffres:
        return codageQuatreChiffres;
    case CodageMarquage::RTroisCaracteres:
        return codageRTroisCaracteres;
    case CodageMarquage::RQuatreCaracteres:
        return codageRQuatreCaracteres;
    case CodageMarquage::Eia96:
        return codageEia96;
    case CodageMarquage::Strap:
        break;
    }
    return codageStrap;
}

// Aucun yields an empty text here, as for the divider's refusals; the other values each have their
// own explanation.
const std::string& MessagesLangue::texte(RefusMarquage refus) const
{
    static const std::string aucun;
    switch (refus) {
    case RefusMarquage::Vide:
        return msgMarquageVide;
    case RefusMarquage::Longueur:
        return msgMarquageLongueur;
    case RefusMarquage::Forme:
        return msgMarquageForme;
    case RefusMarquage::IndiceEia96:
        return msgMarquageIndice;
    case RefusMarquage::Aucun:
        break;
    }
    return aucun;
}

// Fills %1, %2 and so on with the fields in one pass from left to right. Inserted text is never
// scanned again, so a field that itself contains a marker stays literal: "%1 : %2" with the fields
// "A" and "%1" gives "A : %1". A field may be used twice or not at all, as a translated pattern
// requires.
std::string Remplit(std::string modele, std::initializer_list<std::string_view> champs)
{
    std::string resultat;
    for (size_t pos = 0; pos < modele.size();) {
        const size_t marque = modele.find('%', pos);
        // A number of 0 means there is no marker: no '%' is left, or it is the last character. A
        // character below '0' gives a negative difference, which becomes a huge size_t and fails
        // the upper bound below; a letter fails that bound too.
        const size_t numero = marque == std::string::npos || marque + 1 >= modele.size()
            ? 0
            : static_cast<size_t>(modele[marque + 1] - '0');
        if (numero < 1 || numero > champs.size()) {
            // Copies up to and including the '%' but not the character after it, which may start a
            // marker itself: "%%1" gives a '%' followed by the first field. Without any '%' left,
            // the whole rest is copied and the loop ends.
            const size_t fin = marque == std::string::npos ? modele.size() : marque + 1;
            resultat.append(modele, pos, fin - pos);
            pos = fin;
            continue;
        }
        resultat.append(modele, pos, marque - pos);
        resultat += *(champs.begin() + (numero - 1));
        // A marker is exactly two characters, so "%12" is the first field followed by the digit 2.
        pos = marque + 2;
    }
    return resultat;
}

// Adds a second line to the plain message, saying what in the input was refused. Only ErreurVal
// gets one; the limit messages come back unchanged whatever the reading holds.
std::string MessagesLangue::texte(Message message, const SaisieLue& lue) const
{
    std::string resultat = texte(message);
    if (message != Message::ErreurVal)
        return resultat;
    switch (lue.refus) {
    case RefusSaisie::Ambigu:
        // The pattern's %1 is the ambiguous text and %2 and %3 are its two possible readings, in
        // the order the reader stored them.
        return resultat + '\n' + Remplit(msgAmbigu, { lue.incompris, lue.lectures[0], lue.lectures[1] });
    case RefusSaisie::SansValeur:
        // With nothing to quote, the general message stands alone instead of being followed by a
        // line with a hole in it.
        return lue.incompris.empty() ? resultat : resultat + '\n' + Remplit(msgSansValeur, { lue.incompris });
    case RefusSaisie::Incompris:
        return lue.incompris.empty() ? resultat : resultat + '\n' + ligneIncompris(lue.incompris);
    case RefusSaisie::Aucun:
        break;
    }
    return resultat;
}

// Replaces the first %1 only. A translated pattern without the marker is shown as it is, and the
// quoted input is not searched for markers.
std::string MessagesLangue::ligneIncompris(std::string_view incompris) const
{
    std::string ligne = msgIncompris;
    if (const size_t marque = ligne.find("%1"); marque != std::string::npos)
        ligne.replace(marque, 2, incompris);
    return ligne;
}

// Gives an empty string when there is no value or when the rings already show all its digits, so
// an empty result means there is no note to display. The early return also guards the dereference
// of the value below.
std::string MessagesLangue::noteChiffres(const SaisieLue& lue, const CodeCouleurs& code) const
{
    if (!lue.ohms || code.MontreTousLesChiffres(lue))
        return {};
    // The ring code decides the wording: two significant digits take one pattern, any other count
    // takes the other. In both, %1 is the value written with the code's own decimal separator and
    // %2 the number of rings.
    return Remplit(code.ChiffresSignificatifs() == 2 ? msgDeuxChiffres : msgTroisChiffres,
        { FormatValeur(*lue.ohms, code.separateur()), std::to_string(code.NbAnneaux()) });
}

namespace {

// The kind decides which fields of a step are used. A new kind needs a case both in applique,
// which reads its keys, and in parcourtCles, which declares them; a key that is not declared is
// dropped by the reader and its text would never be translated.
enum class Genre {
    Legendes, // the captions of the controls whose keys are in the section (LegendesIntegrees), in the table's order
    Message, // a message text
    Aide, // the help text, paragraph by paragraph
    CopieQuitter, // the menu's quit item says what the quit button says
    NomsChiffres, // colour names, by colour code
    NomsMultipl,
    NomsTolerance,
    NomMultiplSansSelection, // the pink of the multiplier list left without selection; not "C-3", which the
                             // first files may hold and which never named anything
    Accessibles, // the texts for screen readers and tooltips
    Realignement, // the value labels follow their (translated) captions
};

// One row of the table below. Fields that a kind does not use stay null. Legendes steps need a
// section, because it is compared as a string view, which cannot be made from null.
struct Etape {
    Genre genre;
    const char* section = nullptr;
    // Set for a message's key and for the help's paragraph count. The kinds that read several
    // keys, or none, leave it null and derive their names elsewhere.
    const char* cle = nullptr;
    const char* controle = nullptr;
    // Names the member to fill, not an object, so the constant table can serve any target. It is
    // set on the Message steps only, and metsSeparateur relies on that to find the texts.
    std::string MessagesLangue::*message = nullptr;
};

// The steps in the order they are applied; each is applied before the next one is read.
const Etape Etapes[] = {
    { Genre::Legendes, "Sheet1" },
    { Genre::Message, "Sheet1", "msgErreurVal", nullptr, &MessagesLangue::msgErreurVal },
    { Genre::Message, "Sheet1", "msgMinimum", nullptr, &MessagesLangue::msgMinimum },
    { Genre::Message, "Sheet1", "msgMaximum", nullptr, &MessagesLangue::msgMaximum },
    { Genre::Message, "Sheet1", "msgIncompris", nullptr, &MessagesLangue::msgIncompris },
    { Genre::Message, "Sheet1", "msgAmbigu", nullptr, &MessagesLangue::msgAmbigu },
    { Genre::Message, "Sheet1", "msgSansValeur", nullptr, &MessagesLangue::msgSansValeur },
    { Genre::Message, "Sheet1", "msgDeuxChiffres", nullptr, &MessagesLangue::msgDeuxChiffres },
    { Genre::Message, "Sheet1", "msgTroisChiffres", nullptr, &MessagesLangue::msgTroisChiffres },
    { Genre::Message, "Sheet1", "msgCinqAnneaux", nullptr, &MessagesLangue::msgCinqAnneaux },
    { Genre::Legendes, "Sheet2" },
    { Genre::Aide, "Sheet2", "NbPar" },
    { Genre::Legendes, "Sheet3" },
    { Genre::Legendes, "Sheet4" },
    { Genre::Legendes, "Menu" },
    { Genre::CopieQuitter, nullptr, nullptr, "Quitter1" },
    { Genre::NomsChiffres, "Couleurs" },
    { Genre::NomsMultipl, "Couleurs" },
    { Genre::NomsTolerance, "Couleurs" },
    { Genre::NomMultiplSansSelection, "Couleurs" },
    { Genre::Accessibles, SectionAccessibles },
    { Genre::Realignement },
    // The SMD markings page came later: a file without its section keeps the page French.
    { Genre::Legendes, "CMS" },
    { Genre::Message, "CMS", "Codage3", nullptr, &MessagesLangue::codageTroisChiffres },
    { Genre::Message, "CMS", "Codage4", nullptr, &MessagesLangue::codageQuatreChiffres },
    { Genre::Message, "CMS", "CodageR3", nullptr, &MessagesLangue::codageRTroisCaracteres },
    { Genre::Message, "CMS", "CodageR4", nullptr, &MessagesLangue::codageRQuatreCaracteres },
    { Genre::Message, "CMS", "CodageEia96", nullptr, &MessagesLangue::codageEia96 },
    { Genre::Message, "CMS", "CodageStrap", nullptr, &MessagesLangue::codageStrap },
    { Genre::Message, "CMS", "SansMarquage", nullptr, &MessagesLangue::sansMarquage },
    { Genre::Message, "CMS", "Aussi", nullptr, &MessagesLangue::marquageAussi },
    { Genre::Message, "CMS", "msgVide", nullptr, &MessagesLangue::msgMarquageVide },
    { Genre::Message, "CMS", "msgLongueur", nullptr, &MessagesLangue::msgMarquageLongueur },
    { Genre::Message, "CMS", "msgForme", nullptr, &MessagesLangue::msgMarquageForme },
    { Genre::Message, "CMS", "msgIndice", nullptr, &MessagesLangue::msgMarquageIndice },
    // So did the combinations page.
    { Genre::Legendes, "Associations" },
    { Genre::Message, "Associations", "Clic", nullptr, &MessagesLangue::assocClic },
    { Genre::Message, "Associations", "Calcul", nullptr, &MessagesLangue::assocCalcul },
    { Genre::Message, "Associations", "Plage", nullptr, &MessagesLangue::assocPlage },
    { Genre::Message, "Associations", "HorsPortee", nullptr, &MessagesLangue::assocHorsPortee },
    { Genre::Message, "Associations", "HorsPorteeUne", nullptr, &MessagesLangue::assocHorsPorteeUne },
    { Genre::Message, "Associations", "Exacte", nullptr, &MessagesLangue::assocExacte },
    { Genre::Message, "Associations", "EnSerie", nullptr, &MessagesLangue::assocEnSerie },
    { Genre::Message, "Associations", "EnParallele", nullptr, &MessagesLangue::assocEnParallele },
    // And the dividers.
    { Genre::Message, "Diviseur", "msgRapport", nullptr, &MessagesLangue::divRapport },
    { Genre::Message, "Diviseur", "msgTensions", nullptr, &MessagesLangue::divTensions },
    { Genre::Message, "Diviseur", "msgBornes", nullptr, &MessagesLangue::divBornes },
    { Genre::Message, "Diviseur", "msgCourantSansVin", nullptr, &MessagesLangue::divCourantSansVin },
    { Genre::Message, "Diviseur", "msgAucunePartie", nullptr, &MessagesLangue::divAucunePartie },
    { Genre::Message, "Diviseur", "msgAucunPont", nullptr, &MessagesLangue::divAucunPont },
    { Genre::Message, "Diviseur", "msgStock", nullptr, &MessagesLangue::divStock },
    { Genre::Legendes, "Diviseur" },
    { Genre::Message, "Diviseur", "GenreTensions", nullptr, &MessagesLangue::divGenreTensions },
    { Genre::Message, "Diviseur", "GenreRapport", nullptr, &MessagesLangue::divGenreRapport },
    { Genre::Message, "Diviseur", "GenreRegulateur", nullptr, &MessagesLangue::divGenreRegulateur },
    { Genre::Message, "Diviseur", "ToleranceUsuelle", nullptr, &MessagesLangue::divToleranceUsuelle },
    { Genre::Message, "Diviseur", "Courant", nullptr, &MessagesLangue::divCourant },
    { Genre::Message, "Diviseur", "PireCas", nullptr, &MessagesLangue::divPireCas },
};

} // namespace

// Walks the translation's own table, so a text gets the separator if a Message step names it and
// is left alone otherwise. It has to run after the translation is loaded, since loading replaces
// the texts with the file's wording. Calling it again with the other separator switches the
// numbers over.
void MessagesLangue::metsSeparateur(char separateur)
{
    for (const Etape& etape : Etapes)
        if (etape.message)
            this->*etape.message = SeparateurDansTexte(std::move(this->*etape.message), separateur);
}

// Changes a comma or point only where it stands between two digits, so punctuation in a sentence
// stays. A mark that looks like a thousands separator is kept too: "4,75" becomes "4.75" for a
// point, while "1.000.000" is unchanged for a comma.
std::string SeparateurDansTexte(std::string texte, char separateur)
{
    // The bound check lets the search for the number's end stop at the end of the text. Only ASCII
    // digits match, so the bytes of accented letters or of the ohm sign are never taken for
    // digits.
    const auto chiffre = [&texte](size_t i) { return i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; };
    // The first and last characters cannot have a digit on both sides. The bound is written as i +
    // 1 because size() - 1 would wrap round on an empty text.
    for (size_t i = 1; i + 1 < texte.size(); ++i) {
        if ((texte[i] != ',' && texte[i] != '.') || !chiffre(i - 1) || !chiffre(i + 1))
            continue;
        size_t debut = i; // the number's first digit
        while (debut > 0 && chiffre(debut - 1))
            --debut;
        size_t fin = i + 1; // after its last
        while (chiffre(fin))
            ++fin;
        // Exactly three digits after the mark mean thousands, unless a lone 0 stands before it. In
        // "4.700" the mark is at 1, fin is 5 and the number starts with 4, so it is kept; in
        // "0.125" the lone 0 makes it a decimal mark, so it is changed.
        const bool milliers = fin - i - 1 == 3 && !(i - debut == 1 && texte[debut] == '0');
        if (!milliers)
            texte[i] = separateur;
    }
    return texte;
}

namespace {

// The controls whose keys are in the step's section.
template <typename Action>
void pourChaqueLegende(const Etape& etape, Action action)
{
    // Keeps the table's order. The null test comes first because a control that the file does not
    // name has no section to build a view from; the comparison is by content, since equal literals
    // may have different addresses.
    for (const ControleIntegre& c : controlesIntegres())
        if (c.section && std::string_view(c.section) == etape.section)
            action(c);
}

// The colour code of each tolerance item: silver 10 %, gold 5 %, brown 1 %, red 2 %, green, blue, violet.
constexpr std::array<int, 8> CodesTolerance { -2, -1, 1, 2, 5, 6, 7, 8 };

// Each value label and the caption label it follows.
constexpr std::pair<const char*, const char*> Realignements[] = {
    { "LabelValeur", "LabelValeur1" },
    { "LabelTolerance", "LabelTolerance1" },
    { "LabelTrademail", "LabelTrademail1" },
    { "LabelTradweb", "LabelTradweb1" },
};
constexpr int EcartApresLegende = 4;

// A negative code keeps its sign: -2 gives "C-2" and 0 gives "C0".
std::string cleCouleur(int code)
{
    return "C" + std::to_string(code);
}

// Each entry is read on its own with its current name as the default, so an absent key leaves it as it is.
template <size_t N, typename Code>
void traduitNoms(const FichierIni& fichier, const char* section, std::array<std::string, N>& noms, Code code)
{
    // The function passed in turns a list position into a colour code, so lists that start at
    // different colours share the same keys: "C1" names item 1 of the digits, item 3 of the
    // multipliers and item 2 of the tolerances.
    for (size_t i = 0; i < N; ++i)
        noms[i] = fichier.ReadString(section, cleCouleur(code(i)), noms[i]);
}

// Replaces the whole help or none of it. The count is read before anything is cleared, so a file
// without a count, or with a count of zero or less, never leaves the page empty.
void appliqueAide(const FichierIni& fichier, const Etape& etape, CibleTraduction& cible)
{
    const int nbPar = fichier.ReadInteger(etape.section, etape.cle, 0);
    if (nbPar <= 0)
        return; // the built-in help stays
    cible.effaceAide();
    // The cap is the same limit that parcourtCles declares to the reader, so no paragraph is asked
    // for that the reader would have dropped, and an absurd count cannot make the loop run on.
    for (int i = 1; i <= std::min(nbPar, NbParMaximum); ++i) {
        // A missing paragraph within the count becomes an empty line and does not end the help.
        // With a count of 2 the page gets four lines: P1, a blank, P2, a blank.
        cible.ajouteLigneAide(fichier.ReadString(etape.section, "P" + std::to_string(i), ""));
        cible.ajouteLigneAide("");
    }
}

// Reads a control's key with its present caption as the fallback, then writes the result in the
// form its kind asks for. The target must know the control's name even when the file lacks the
// key, because the caption is fetched first.
void appliqueLegende(const FichierIni& fichier, const ControleIntegre& c, CibleTraduction& cible)
{
    switch (c.genre) {
    case GenreLegende::TelQuel:
        cible.setLegende(c.nom, fichier.ReadString(c.section, c.cle, cible.legende(c.nom)));
        break;
    case GenreLegende::Encadre:
        // The blanks are added whether or not the key is there: without it, the present caption
        // itself gains one on each side.
        cible.setLegende(c.nom, " " + fichier.ReadString(c.section, c.cle, cible.legende(c.nom)) + " ");
        break;
    case GenreLegende::Cadre: {
        // Read first, so that a target without the control fails here as with every other step.
        const std::string actuelle = cible.legende(c.nom);
        // The empty default is what tells a missing key from a present one, so a key with an empty
        // value counts as missing and the present title is set again without added blanks.
        const std::string titre = fichier.ReadString(c.section, c.cle, "");
        cible.setLegende(c.nom, titre.empty() ? actuelle : " " + titre + " ");
        break;
    }
    }
}

// Carries out one step directly on the target, so the next step sees its result. Most kinds read
// with the present text as the default, which is how a partial file leaves the rest in the
// built-in language.
void applique(const FichierIni& fichier, const Etape& etape, CibleTraduction& cible)
{
    switch (etape.genre) {
    case Genre::Legendes:
        pourChaqueLegende(etape, [&](const ControleIntegre& c) { appliqueLegende(fichier, c, cible); });
        break;
    case Genre::Message: {
        std::string& message = cible.messages().*etape.message;
        message = fichier.ReadString(etape.section, etape.cle, message);
        break;
    }
    case Genre::Aide:
        appliqueAide(fichier, etape, cible);
        break;
    case Genre::CopieQuitter:
        // Takes the quit button's caption as it stands at this moment, so the step must come after
        // the one that translates the button.
        cible.setLegende(etape.controle, cible.legende("BoutonQuitter"));
        break;
    case Genre::NomsChiffres:
        traduitNoms(fichier, etape.section, cible.noms().NomsChiffres, [](size_t i) { return static_cast<int>(i); });
        break;
    case Genre::NomsMultipl:
        // The multiplier list starts two colours before the digits: item 0 is code -2 and item 2
        // is code 0.
        traduitNoms(fichier, etape.section, cible.noms().NomsMultipl, [](size_t i) { return static_cast<int>(i) - 2; });
        break;
    case Genre::NomsTolerance:
        // The tolerance colours skip some codes, so a table gives them instead of an offset. The
        // index is not checked: the list must not have more names than CodesTolerance has entries.
        traduitNoms(fichier, etape.section, cible.noms().NomsTolerance, [](size_t i) { return CodesTolerance[i]; });
        break;
    case Genre::NomMultiplSansSelection: {
        std::string& nom = cible.noms().NomMultiplSansSelection;
        nom = fichier.ReadString(etape.section, "Rose", nom);
        break;
    }
    case Genre::Accessibles:
        for (const CleAccessible& c : ClesAccessibles) {
            std::string& texte = cible.accessibles().*c.texte;
            texte = fichier.ReadString(etape.section, c.cle, texte);
        }
        break;
    case Genre::Realignement:
        // Runs once the captions concerned have their translated text, because each value label is
        // placed after its caption; placed earlier, it would follow the old wording.
        for (const auto& [label, legende] : Realignements)
            cible.placeApres(label, legende, EcartApresLegende);
        break;
    }
}

// Every key the steps read, in their order: `cle(section, cle)` for each, and `numerotees(section, prefixe, dernier)`
// for the help's paragraphs, P1 to P<dernier>, which the reader keeps by one rule rather than as a thousand names.
template <typename Cle, typename Numerotees>
void parcourtCles(Cle cle, Numerotees numerotees)
{
    // Uses the same table as appliqueEtapes, so the keys kept by the reader and the keys asked for
    // stay in step. Keys may be reported more than once.
    for (const Etape& etape : Etapes) {
        if (etape.cle)
            cle(etape.section, etape.cle);
        switch (etape.genre) {
        case Genre::Legendes:
            pourChaqueLegende(etape, [&](const ControleIntegre& c) { cle(c.section, c.cle); });
            break;
        case Genre::Aide:
            numerotees(etape.section, "P", NbParMaximum);
            break;
        case Genre::NomsChiffres:
        case Genre::NomsMultipl:
        case Genre::NomsTolerance:
            // One range covers the codes of the digits, multipliers and tolerances. Since each of
            // the three steps reports all twelve keys, "C-2" to "C9", each of them arrives three
            // times.
            for (int code = -2; code <= 9; ++code)
                cle(etape.section, cleCouleur(code));
            break;
        case Genre::NomMultiplSansSelection:
            cle(etape.section, "Rose");
            break;
        case Genre::Accessibles:
            for (const CleAccessible& c : ClesAccessibles)
                cle(etape.section, c.cle);
            break;
        // Nothing more to declare: a message's key was reported before the switch, and the other
        // two kinds read nothing from the file.
        case Genre::Message:
        case Genre::CopieQuitter:
        case Genre::Realignement:
            break;
        }
    }
}

// The keys the steps read, and only those: the reader keeps nothing else of a file.
const SelectionCles& clesLues()
{
    // Built on the first call and kept until the program ends, so its address can be handed to a
    // reader.
    static const SelectionCles selection = [] {
        SelectionCles cles;
        parcourtCles([&](std::string_view section, std::string_view cle) { cles.ajoute(section, cle); },
            [&](std::string_view section, std::string_view prefixe, int dernier) {
                cles.ajouteNumerotees(section, prefixe, dernier);
            });
        return cles;
    }();
    return selection;
}

void appliqueEtapes(const FichierIni& fichier, CibleTraduction& cible)
{
    // There is no rollback: if a step throws, the steps before it stay applied and the later ones
    // are not run.
    for (const Etape& etape : Etapes)
        applique(fichier, etape, cible);
}

} // namespace

// Expands the numbered help paragraphs into separate entries, which the reader's selection keeps
// as a single rule. The list follows the steps' order and keeps the repeated colour keys, so a
// caller that needs each key once has to drop the repeats.
const std::vector<CleTraduction>& clesTraduction()
{
    static const std::vector<CleTraduction> cles = [] {
        std::vector<CleTraduction> liste;
        parcourtCles(
            [&](std::string_view section, std::string_view cle) {
                // The views must be copied into strings here: a colour key is a temporary that is
                // gone when the call returns.
                liste.push_back({ std::string(section), std::string(cle) });
            },
            [&](std::string_view section, std::string_view prefixe, int dernier) {
                for (int i = 1; i <= dernier; ++i)
                    liste.push_back({ std::string(section), std::string(prefixe) + std::to_string(i), i });
            });
        return liste;
    }();
    return cles;
}

void ChargerTraduction(const std::filesystem::path& chemin, CibleTraduction& cible)
{
    // Reading the file cannot fail on the file's account (an unreadable one reads as empty); it is inside the
    // guard all the same, so that running out of memory on a huge file ends in the message, not in a crash.
    try {
        // The selection limits what is kept in memory to the keys the steps read; any other key of
        // the file is unavailable afterwards.
        const FichierIni fichier(chemin, &clesLues());
        appliqueEtapes(fichier, cible);
    } catch (...) {
        // Whatever the exception, it stops here and becomes a message to the user; the target
        // keeps the captions and texts already replaced.
        cible.afficheMessage(msgErreurTraduction);
    }
}

// For a file that has already been read. If it was read with a selection, that must hold the keys
// the steps ask for, since a key left out looks the same as one the file lacks.
void ChargerTraduction(const FichierIni& fichier, CibleTraduction& cible)
{
    try {
        appliqueEtapes(fichier, cible);
    } catch (...) {
        cible.afficheMessage(msgErreurTraduction);
    }
}

} // namespace ohmaton
