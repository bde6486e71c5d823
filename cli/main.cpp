#include "CodeCouleurs.h"
#include "Flux.h"
#include "LigneCommande.h"
#include "ModeCms.h"
#include "SortieCli.h"
#include "TextesCli.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

using namespace ohmaton;

namespace {

// The locale's decimal separator, taken as the window takes it: one plain character, else a point.
char separateurLocale()
{
    const QString separateur = QLocale::system().decimalPoint();
    const bool simple = separateur.size() == 1 && separateur.front().unicode() < 128;
    return simple ? static_cast<char>(separateur.front().unicode()) : '.';
}

// The window's start-up state, then the options in their order: the band count (a real change runs the band
// switch, as a click would), then the tolerance and a recalculation.
CodeCouleurs etatDepart(const OptionsCli& options, const TextesCli& textes)
{
    CodeCouleurs code;
    code.noms = textes.noms;
    code.setSeparateur(options.separateur.value_or(separateurLocale()));
    code.Demarre();
    code.setRadioGroupNbAnneaux(options.radioGroupNbAnneaux);
    if (options.tolerance) {
        code.anneaux.ComboBoxTolerance = *options.tolerance;
        code.CalculValeur();
    }
    return code;
}

std::optional<std::string_view> texteMessage(Message message, const TextesCli& textes)
{
    if (message == Message::Aucun)
        return std::nullopt;
    return textes.messages.texte(message);
}

void ajouteResultat(std::string& sortie, const OptionsCli& options, const CodeCouleurs& code,
    std::optional<std::string_view> message, const TextesCli& textes, bool uneLigne)
{
    if (options.json)
        ajouteJson(sortie, code, message);
    else if (uneLigne)
        ajouteLigneTabulee(sortie, code.legendes());
    else
        ajouteTexte(sortie, code.legendes(), textes);
}

// One VALUE or --digits: the texts of the resulting state. A refused value leaves the state unchanged.
int traiteArguments(const OptionsCli& options, const TextesCli& textes, CodeCouleurs code)
{
    Message message = Message::Aucun;
    if (options.source == OptionsCli::Source::Chiffres) {
        code.anneaux.ComboBoxChiffre1 = options.chiffres[0];
        code.anneaux.ComboBoxChiffre2 = options.chiffres[1];
        code.anneaux.ComboBoxChiffre3 = options.chiffres[2];
        code.anneaux.ComboBoxMultipl = options.multiplicateur;
        code.CalculValeur();
    } else {
        message = code.AppliqueSaisie(options.valeur);
    }
    const auto texte = texteMessage(message, textes);
    std::string sortie;
    ajouteResultat(sortie, options, code, texte, textes, false);
    return ecritResultat(sortie, texte);
}

// "-": each line of standard input is a search-field text applied to a fresh copy of the start state.
int traiteEntreeStandard(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart)
{
    return traiteLignes([&](const std::string& ligne, std::string& sortie) {
        CodeCouleurs code = depart;
        const auto texte = texteMessage(code.AppliqueSaisie(ligne), textes);
        ajouteResultat(sortie, options, code, texte, textes, true);
        return texte;
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ohmaton-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OHMATON_VERSION));

    const AnalyseLigneCommande analyse = analyseLigneCommande(QCoreApplication::arguments());
    switch (analyse.issue) {
    case AnalyseLigneCommande::Issue::Aide:
    case AnalyseLigneCommande::Issue::Version:
        ecrit(stdout, analyse.texte.toStdString());
        return 0;
    case AnalyseLigneCommande::Issue::ErreurUsage:
        ecrit(stderr, analyse.texte.toStdString());
        return 2;
    case AnalyseLigneCommande::Issue::Executer:
        break;
    }

    const OptionsCli& options = analyse.options;
    const TextesCli textes
        = chargeTextes(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lang.omt")));
    const CodeCouleurs depart = etatDepart(options, textes);
    int statut = 0;
    if (options.marquage)
        statut = traiteMarquages(options, textes, depart.separateur());
    else if (options.source == OptionsCli::Source::EntreeStandard)
        statut = traiteEntreeStandard(options, textes, depart);
    else
        statut = traiteArguments(options, textes, depart);

    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        ecrit(stderr, "ohmaton-cli: cannot write the output\n");
        return 1;
    }
    return statut;
}
