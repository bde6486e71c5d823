#include "FormatValeur.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ohmaton {

namespace {

constexpr int ChiffresSignificatifs = 15;

// The decimal digits of |x| rounded to 15 significant digits, and the power of ten of the first one.
struct Decimal {
    std::string chiffres; // without trailing zeros, never empty for x != 0
    int exposant = 0;     // x = 0.d1d2d3... x 10^(exposant + 1)
};

Decimal decompose(long double x)
{
    // Eighteen correctly rounded digits first, then the sixteenth decides alone, half away from zero:
    // that is how the value texts have always been rounded, and it keeps 0,47 from printing as 0,470000000000001.
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(x), std::chars_format::scientific, 17);
    (void)erreur; // 64 bytes always hold 18 digits and an exponent
    const std::string texte(tampon, fin);
    const auto posE = texte.find('e');
    std::string chiffres = texte.substr(0, 1) + texte.substr(2, posE - 2);
    int exposant = std::atoi(texte.c_str() + posE + 1);

    const bool arrondiHaut = chiffres[ChiffresSignificatifs] >= '5';
    chiffres.resize(ChiffresSignificatifs);
    if (arrondiHaut) {
        int i = ChiffresSignificatifs - 1;
        while (i >= 0 && chiffres[i] == '9')
            chiffres[i--] = '0';
        if (i >= 0) {
            ++chiffres[i];
        } else {
            chiffres.insert(chiffres.begin(), '1');
            chiffres.pop_back();
            ++exposant;
        }
    }
    while (chiffres.size() > 1 && chiffres.back() == '0')
        chiffres.pop_back();
    return { chiffres, exposant };
}

} // namespace

std::string FormatGeneral(long double x, char separateur)
{
    if (x == 0)
        return "0"; // negative zero too
    const Decimal d = decompose(x);
    std::string texte = std::signbit(x) ? "-" : "";
    const int n = static_cast<int>(d.chiffres.size());

    if (d.exposant < -4 || d.exposant >= ChiffresSignificatifs) {
        texte += d.chiffres[0];
        if (n > 1) {
            texte += separateur;
            texte.append(d.chiffres, 1);
        }
        texte += 'E';
        texte += std::to_string(d.exposant);
        return texte;
    }
    if (d.exposant < 0) {
        texte += '0';
        texte += separateur;
        texte.append(static_cast<size_t>(-d.exposant - 1), '0');
        texte += d.chiffres;
        return texte;
    }
    const int entiers = d.exposant + 1;
    if (n <= entiers) {
        texte += d.chiffres;
        texte.append(static_cast<size_t>(entiers - n), '0');
    } else {
        texte.append(d.chiffres, 0, static_cast<size_t>(entiers));
        texte += separateur;
        texte.append(d.chiffres, static_cast<size_t>(entiers));
    }
    return texte;
}

std::string FormatValeur(long double ohms, char separateur)
{
    static const long double Mega = std::pow(10.0L, 6);
    static const long double Kilo = std::pow(10.0L, 3);
    if (ohms >= Mega)
        return FormatGeneral(ohms / Mega, separateur) + " M";
    if (ohms >= Kilo)
        return FormatGeneral(ohms / Kilo, separateur) + " K";
    return FormatGeneral(ohms, separateur);
}

} // namespace ohmaton
