// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FichierIni.h"
#include "Encodage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>

using namespace ohmaton;
using namespace std::string_literals;

namespace {

// A folder of its own under the system's temporary folder, removed with everything in it.
class DossierTemporaire
{
public:
    // The object must outlive the reading of the files written through it: the folder goes with
    // its destructor, and the paths that ecrit and operator/ give then lead nowhere.
    DossierTemporaire()
    {
        // A name drawn at random until one is free: mkdtemp is POSIX only, and these tests also run on Windows.
        std::random_device hasard;
        // create_directory returns false when the folder already exists, so a name in use leads to
        // another draw instead of two runs sharing a folder. Any other failure, such as a
        // temporary folder that cannot be written to, throws out of the constructor rather than
        // looping.
        do
            m_chemin = std::filesystem::temp_directory_path() / ("ohmaton-" + std::to_string(hasard()));
        while (!std::filesystem::create_directory(m_chemin));
    }
    ~DossierTemporaire() { std::filesystem::remove_all(m_chemin); }
    // Writes the bytes as given and returns the path to read them from. A second call with the
    // same name replaces the content, which the tests that reuse "lang.omt" in a loop count on.
    std::filesystem::path ecrit(const std::string& nom, const std::string& octets) const
    {
        const auto chemin = m_chemin / nom;
        // Binary mode matters on Windows, where text mode would write "\n" as "\r\n" and change
        // the line ends under test. The unnamed stream dies at the end of the statement, so the
        // file is flushed and closed before the caller reads it.
        std::ofstream(chemin, std::ios::binary) << octets;
        return chemin;
    }
    std::filesystem::path operator/(const std::string& nom) const { return m_chemin / nom; }

private:
    std::filesystem::path m_chemin;
};

// Byte-order mark first, then two bytes for each code unit. The units are copied without a check,
// so a surrogate pair stays a pair and a lone surrogate reaches the decoder as it is. U+00E9 gives
// E9 00 in little-endian and 00 E9 in big-endian.
std::string utf16(const std::u16string& texte, bool grandBoutiste)
{
    std::string octets = grandBoutiste ? "\xFE\xFF"s : "\xFF\xFE"s;
    for (const char16_t u : texte) {
        const char fort = static_cast<char>(u >> 8), faible = static_cast<char>(u & 0xFF);
        octets += grandBoutiste ? std::string { fort, faible } : std::string { faible, fort };
    }
    return octets;
}

// Takes a pattern of several bytes, such as a whole line or a two-byte character, which the fill
// constructor of std::string cannot repeat.
std::string repete(const std::string& motif, size_t fois)
{
    std::string texte;
    for (size_t i = 0; i < fois; ++i)
        texte += motif;
    return texte;
}

// One file content, one question to ReadString and its answer. The contents and answers are
// std::string so that zero bytes survive, provided the literal carries the s suffix: "a\0b"s has
// three bytes, while without the suffix it would stop after "a".
struct CasLecture {
    const char* nom;
    std::string fichier;
    const char* section;
    const char* cle;
    // Handed to ReadString as it stands; the answer loses its final spaces and is cut to 2047
    // bytes, as the cases with a missing key show.
    std::string defaut;
    // Always UTF-8, whatever the encoding of the file: the byte E9 of an 8-bit file is expected
    // back as C3 A9.
    std::string attendu;
};

// clang-format off
const CasLecture CasLectures[] = {
    { "valeur", "[Sheet1]\r\nVal=abc\r\n", "Sheet1", "Val", "d", "abc" },
    { "section et cle en capitales", "[SHEET1]\r\nVAL=x\r\n", "Sheet1", "Val", "d", "x" },
    { "demandees en capitales", "[sheet1]\r\nval=x\r\n", "SHEET1", "VAL", "d", "x" },
    { "blancs autour de la cle et de la valeur", "[S]\n \t Val \t= \t a  b \t\n", "S", "Val", "d", "a  b" },
    { "cle sans valeur: texte vide", "[S]\nVal=\n", "S", "Val", "d", "" },
    { "cle suivie de blancs seuls", "[S]\nVal= \t \n", "S", "Val", "d", "" },
    { "cle absente: defaut sans ses espaces finaux", "[S]\nA=1\n", "S", "Val", " a b  ", " a b" },
    { "seuls les espaces finaux du defaut tombent", "[S]\n", "S", "Val", "a\t ", "a\t" },
    { "section absente", "[T]\nVal=x\n", "S", "Val", "d", "d" },
    { "fichier vide", "", "S", "Val", "d ", "d" },
    { "cle avant la premiere section", "Val=x\n[S]\n", "S", "Val", "d", "d" },
    { "guillemets doubles", "[S]\nV=\"  a  \"\n", "S", "V", "d", "  a  " },
    { "guillemets simples", "[S]\nV='b'\n", "S", "V", "d", "b" },
    { "guillemets vides", "[S]\nV=\"\"\n", "S", "V", "d", "" },
    { "un guillemet seul", "[S]\nV=\"\n", "S", "V", "d", "\"" },
    { "une apostrophe seule", "[S]\nV='\n", "S", "V", "d", "'" },
    { "guillemets differents", "[S]\nV=\"a'\n", "S", "V", "d", "\"a'" },
    { "guillemets au milieu", "[S]\nV=a\"b\"\n", "S", "V", "d", "a\"b\"" },
    { "pas d'echappement ni de commentaire en ligne", "[S]\nV=a\\nb ; c # d\\\n", "S", "V", "d", "a\\nb ; c # d\\" },
    { "la cle finit au premier egal", "[S]\nV=a=b\n", "S", "V", "d", "a=b" },
    { "ligne de commentaire", "[S]\n;V=x\n", "S", "V", "d", "d" },
    { "commentaire en retrait", "[S]\n  ;V=x\n", "S", "V", "d", "d" },
    { "ligne sans egal", "[S]\nV\nW=2\n", "S", "V", "d", "d" },
    { "texte apres le crochet", "[S] ; notes\nV=1\n", "S", "V", "d", "1" },
    { "crochet non ferme", "[S]\nV=1\n[T\nW=2\n", "S", "W", "d", "2" },
    { "section en double: la premiere compte", "[S]\nA=1\n[T]\n[s]\nA=2\nB=3\n", "S", "A", "d", "1" },
    { "section en double: la seconde est ignoree", "[S]\nA=1\n[T]\n[s]\nA=2\nB=3\n", "S", "B", "d", "d" },
    { "cle en double: la premiere compte", "[S]\nA=1\na=2\n", "S", "A", "d", "1" },
    { "ordre des sections indifferent", "[T]\nA=1\n[S]\nA=2\n", "S", "A", "d", "2" },
    { "fins de ligne CR", "[S]\rA=1\rB=2\r", "S", "B", "d", "2" },
    { "fins de ligne LF", "[S]\nA=1\nB=2", "S", "B", "d", "2" },
    { "fins de ligne melees", "[S]\r\nA=1\nB=2\r\rC=3", "S", "C", "d", "3" },
    { "UTF-8", "[S]\nA=R\xC3\xA9sistance\n", "S", "A", "d", "R\xC3\xA9sistance" },
    { "marque d'ordre UTF-8", "\xEF\xBB\xBF[S]\nA=\xC3\xA9\n", "S", "A", "d", "\xC3\xA9" },
    { "Windows-1252", "[S]\nA=R\xE9sistance \x80\x9C\x9F\n", "S", "A", "d",
      "R\xC3\xA9sistance \xE2\x82\xAC\xC5\x93\xC5\xB8" },
    { "octet indefini de Windows-1252", "[S]\nA=\x81\x8D\n", "S", "A", "d", "\xC2\x81\xC2\x8D" },
    { "UTF-8 surlong: Windows-1252", "[S]\nA=\xC0\xAF\n", "S", "A", "d", "\xC3\x80\xC2\xAF" },
    { "UTF-16 petit-boutiste", utf16(u"[Sheet1]\r\nVal=R\u00E9sistance \u20AC\r\n", false), "Sheet1", "Val", "d",
      "R\xC3\xA9sistance \xE2\x82\xAC" },
    { "UTF-16 grand-boutiste", utf16(u"[S]\nA=\U0001D11E\n", true), "S", "A", "d", "\xF0\x9D\x84\x9E" },
    { "UTF-16 substitut isole", utf16(u"[S]\nA=a\xD800z\n", false), "S", "A", "d", "a\xEF\xBF\xBDz" },
    { "octets nuls dans une valeur", "[S]\nA=a\0b\n"s, "S", "A", "d", "a\0b"s },
    { "octets nuls avant la section", "\0\0\0\n[S]\nA=1\n"s, "S", "A", "d", "1" },
    { "valeur de 3000 octets", "[S]\nA=" + repete("x", 3000) + "\n", "S", "A", "d", repete("x", 2047) },
    { "valeur de 2047 octets", "[S]\nA=" + repete("y", 2047) + "\n", "S", "A", "d", repete("y", 2047) },
    { "coupe avant un caractere UTF-8 coupe", "[S]\nA=" + repete("x", 2046) + "\xC3\xA9" + "\n", "S", "A", "d",
      repete("x", 2046) },
    { "coupe d'un fichier 8 bits: 2047 caracteres", "[S]\nA=" + repete("\xE9", 3000) + "\n", "S", "A", "d",
      repete("\xC3\xA9", 2047) },
    { "coupe apres les guillemets", "[S]\nA=\"" + repete("z", 3000) + "\"\n", "S", "A", "d", repete("z", 2047) },
    { "defaut trop long", "", "S", "A", repete("d", 3000), repete("d", 2047) },
};
// clang-format on

} // namespace

TEST(FichierIni, RegleDeLecture)
{
    for (const CasLecture& cas : CasLectures) {
        SCOPED_TRACE(cas.nom);
        // Decoded from memory and without a selection, so a key absent from the file gives the
        // default instead of an exception.
        const FichierIni fichier = FichierIni::depuisOctets(cas.fichier);
        EXPECT_EQ(fichier.ReadString(cas.section, cas.cle, cas.defaut), cas.attendu);
    }
}

// Tells a refused text (nullopt) from a real 0. Leading spaces are accepted but no tab and nothing
// after the number, and a sign goes with decimal digits only. Decimal numbers must fit 32 signed
// bits, while hexadecimal ones fill the 32 bits as a pattern: "2147483648" is refused, yet
// "$80000000" is INT32_MIN and "$FFFFFFFF" is -1.
TEST(FichierIni, ConversionDuNombreDeParagraphes)
{
    const struct {
        // A std::string rather than a C string, so that the zero byte of "3\0"s reaches the
        // conversion and makes it refuse the text; otherwise the case would just read "3".
        std::string texte;
        std::optional<std::int32_t> attendu;
    } cas[] = {
        { "", std::nullopt }, { "0", 0 }, { "12", 12 }, { "00012", 12 }, { "-3", -3 }, { "+7", 7 }, { "   3", 3 },
        { "\t3", std::nullopt }, { "3 ", std::nullopt }, { "1 2", std::nullopt }, { "- 3", std::nullopt },
        { "1.5", std::nullopt }, { "deux", std::nullopt }, { "12abc", std::nullopt }, { "0x", std::nullopt },
        { "0X", std::nullopt }, { "$", std::nullopt }, { "x", std::nullopt }, { "0x1A", 26 }, { "0X1a", 26 },
        { "$1A", 26 }, { "x1A", 26 }, { "X1a", 26 }, { " 0x1A", 26 }, { "  $1a", 26 }, { "0x 1", std::nullopt },
        { "$G", std::nullopt }, { "-$1A", std::nullopt }, { "+0x1A", std::nullopt }, { "$-1", std::nullopt },
        { "$000000001A", 26 }, { "2147483647", INT32_MAX }, { "2147483648", std::nullopt },
        { "-2147483648", INT32_MIN }, { "-2147483649", std::nullopt }, { "99999999999999999999999999", std::nullopt },
        { "$7FFFFFFF", INT32_MAX }, { "$80000000", INT32_MIN }, { "$FFFFFFFF", -1 }, { "0xffffffff", -1 },
        { "$100000000", std::nullopt }, { "3\0"s, std::nullopt },
        { "\xD9\xA3", std::nullopt }, // an Arabic-Indic digit is not a decimal digit here
    };
    for (const auto& c : cas) {
        // The quotes make leading and trailing blanks visible in a failure message.
        SCOPED_TRACE("\"" + c.texte + "\"");
        EXPECT_EQ(FichierIni::convertitEntier(c.texte), c.attendu);
    }
}

// ReadInteger falls back on its default in three situations: text that is no number (B), an empty
// value (C) and a missing key.
TEST(FichierIni, ReadIntegerRendSonDefautSansNombre)
{
    const FichierIni fichier = FichierIni::depuisOctets("[S]\nA=0x1A\nB=douze\nC=\nD=\" 5\"\n");
    EXPECT_EQ(fichier.ReadInteger("S", "A", 7), 26);
    EXPECT_EQ(fichier.ReadInteger("S", "B", 7), 7);
    EXPECT_EQ(fichier.ReadInteger("S", "C", 7), 7);
    // The quotes come off first and leave " 5", whose leading space the conversion accepts.
    // Quoting is what keeps that space, since blanks around a bare value are dropped while
    // reading.
    EXPECT_EQ(fichier.ReadInteger("S", "D", 7), 5);
    EXPECT_EQ(fichier.ReadInteger("S", "absente", 7), 7);
}

TEST(FichierIni, FichiersIllisibles)
{
    const DossierTemporaire dossier;
    // A folder where the file should be. On POSIX systems a folder can be opened for reading and
    // the failure may come only with the first read, so this is a different path from an absent
    // file.
    std::filesystem::create_directory(dossier / "lang.omt");
    // The file does hold A=1 at its start, and resizing keeps those bytes. A reader that ignored
    // the size limit would therefore answer "1" and fail the test; the size is one byte past the
    // limit, the smallest that must be refused.
    const auto trop = dossier.ecrit("trop.omt", "[S]\nA=1\n");
    std::filesystem::resize_file(trop, FichierIni::TailleMaximale + 1); // sparse: cheap to make

    for (const auto& chemin : { dossier / "absent.omt", dossier / "lang.omt", trop }) {
        SCOPED_TRACE(chemin.string());
        const FichierIni fichier(chemin);
        // The two final spaces of the default must go here too: an unreadable file answers just
        // like an empty one.
        EXPECT_EQ(fichier.ReadString("S", "A", "defaut  "), "defaut");
    }
}

TEST(FichierIni, LeFichierEstLuUneSeuleFois)
{
    const DossierTemporaire dossier;
    const auto chemin = dossier.ecrit("lang.omt", "[S]\nA=1\n");
    const FichierIni fichier(chemin);
    // Deleted before the first question, so the answers can come only from what the constructor
    // kept in memory.
    std::filesystem::remove(chemin);
    EXPECT_EQ(fichier.ReadString("S", "A", "d"), "1");
    EXPECT_EQ(fichier.ReadString("S", "A", "d"), "1");
}

// Large and hostile files: each must be read in time linear in its size and leave the reader usable.
TEST(FichierIni, FichiersHostiles)
{
    const DossierTemporaire dossier;
    // The seed is fixed and the C++ standard defines the output of mt19937, so each run reads the
    // same bytes and a failure can be repeated.
    std::mt19937 aleatoire(20021111);
    std::string hasard(4 << 20, '\0');
    for (char& octet : hasard)
        octet = static_cast<char>(aleatoire());
    // The leading line end closes whatever line the preceding bytes left open; without it
    // "[Sheet1]" would be the tail of that line and not a section header.
    const std::string fin = "\n[Sheet1]\nVal=ok\n";
    // The expected values follow the ordinary reading rules at a large scale. In the million
    // sections, Val comes after the last repeated header, but the first [Sheet1] is the one that
    // counts and it is empty, hence the default "d". The 40 MB value comes back as its first 2047
    // bytes, and the 40 MB key must not hide the Val line after it.
    const struct {
        const char* nom;
        std::string octets;
        std::string attendu;
    } cas[] = {
        { "octets au hasard", hasard + fin, "ok" },
        { "octets nuls", std::string(4 << 20, '\0') + fin, "ok" },
        { "40 Mo sur une ligne", std::string(40 << 20, 'a'), "d" },
        { "une valeur de 40 Mo", "[Sheet1]\nVal=" + std::string(40 << 20, 'v'), std::string(2047, 'v') },
        { "une cle de 40 Mo", "[Sheet1]\n" + std::string(40 << 20, 'k') + "=1\nVal=ok\n", "ok" },
        { "40 Mo de crochets", std::string(40 << 20, '['), "d" },
        { "un million de sections", repete("[Sheet1]\n", 1 << 20) + "Val=x\n", "d" },
        { "un million de cles", "[Sheet1]\n" + repete("Val=ok\nA=b\n", 1 << 19), "ok" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto chemin = dossier.ecrit("lang.omt", c.octets);
        // The clock starts once the file is written, so the duration covers reading it and one
        // lookup. It is printed for whoever runs the test; the expectation bears on the value
        // alone.
        const auto debut = std::chrono::steady_clock::now();
        const FichierIni fichier(chemin);
        EXPECT_EQ(fichier.ReadString("Sheet1", "Val", "d"), c.attendu);
        const auto duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        std::cout << c.nom << ": " << duree << " s\n";
    }
}

// The cases sit on both sides of each limit: F4 8F BF BF is the last code point, and F4 90 80 80,
// which would be U+110000, is refused. Overlong forms are refused as well, such as C0 AF, a
// two-byte spelling of "/".
TEST(Encodage, Utf8Valide)
{
    const struct {
        std::string octets;
        bool valide;
    } cas[] = {
        { "", true }, { "abc", true }, { "\xC3\xA9", true }, { "\xE2\x82\xAC", true }, { "\xF0\x9D\x84\x9E", true },
        { "\xF4\x8F\xBF\xBF", true }, // U+10FFFF
        { "\xC3", false }, // cut short
        { "\xE2\x82", false }, { "\xC0\xAF", false }, // overlong
        { "\xE0\x80\xAF", false }, // overlong
        { "\xF0\x80\x80\xAF", false }, // overlong
        { "\xED\xA0\x80", false }, // surrogate
        { "\xF4\x90\x80\x80", false }, // above U+10FFFF
        { "\xF5\x80\x80\x80", false }, { "\x80", false }, // lone continuation
        { "\xE9t\xE9", false }, // Windows-1252
    };
    for (const auto& c : cas) {
        // PrintToString escapes the bytes that cannot be shown, so the trace stays readable for
        // invalid UTF-8.
        SCOPED_TRACE(testing::PrintToString(c.octets));
        EXPECT_EQ(estUtf8Valide(c.octets), c.valide);
    }
}

TEST(Encodage, ToutFichierDonneDeLUtf8Valide)
{
    std::mt19937 aleatoire(4711);
    for (int essai = 0; essai < 200; ++essai) {
        std::string octets(static_cast<size_t>(aleatoire() % 64), '\0');
        for (char& octet : octets)
            octet = static_cast<char>(aleatoire());
        // A third of the trials get a little-endian mark, a third a big-endian one, and the rest
        // none. Behind a UTF-16 mark, random bytes bring odd lengths and lone surrogates, which
        // must still come out as valid UTF-8.
        if (essai % 3 == 1)
            octets = "\xFF\xFE" + octets;
        else if (essai % 3 == 2)
            octets = "\xFE\xFF" + octets;
        SCOPED_TRACE(testing::PrintToString(octets));
        EXPECT_TRUE(estUtf8Valide(decodeTexte(octets).utf8));
    }
}

// A file decoded piece by piece, cut anywhere (inside a character, a code unit, a surrogate pair, a CR LF or a
// byte-order mark), gives what the whole file gives.
TEST(Encodage, ParMorceauxCommeEnUneFois)
{
    // The order counts: the first six are whole characters in valid UTF-8, and the draw below
    // limits itself to them in every other trial. Add a valid element among those six and adjust
    // the 6, or the files meant to be valid will not be.
    const std::string elements[] = { "a", "=", "\r", "\n", "\xC3\xA9", "\xF0\x9D\x84\x9E", "\xD8\x3D", "\xDE\x00",
        "\xFF", "\xFE", "\x80", "\xEF\xBB\xBF" };
    const std::string marques[] = { "", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF" };
    std::mt19937 aleatoire(1102);
    for (int essai = 0; essai < 2000; ++essai) {
        std::string octets = marques[aleatoire() % 4];
        const bool ascii = essai % 2 == 0; // half of them valid UTF-8 apart from the mark
        // From 0 to 39 elements, so an empty file and a file made of a mark alone are tried too.
        for (size_t n = aleatoire() % 40; n > 0; --n)
            octets += elements[aleatoire() % (ascii ? 6 : std::size(elements))];
        SCOPED_TRACE(testing::PrintToString(octets));

        // The pieces are views into octets, which must not change until both passes are over. Each
        // has 1 to 5 bytes, and the last is clipped to what remains: 7 bytes with draws of 5 and 4
        // are cut into 5 and 2.
        std::vector<std::string_view> morceaux;
        for (size_t debut = 0; debut < octets.size();) {
            const size_t longueur = std::min<size_t>(1 + aleatoire() % 5, octets.size() - debut);
            morceaux.push_back(std::string_view(octets).substr(debut, longueur));
            debut += longueur;
        }
        // Two passes over the same pieces. The encoding is asked for after the last piece, because
        // a single stray byte at the very end can turn what looked like UTF-8 into Windows-1252;
        // decoding while detecting would have converted the beginning wrongly.
        DetecteurCodage detecteur;
        for (const auto morceau : morceaux)
            detecteur.ajoute(morceau);
        DecodeurMorceaux decodeur(detecteur.codage());
        std::string utf8;
        for (const auto morceau : morceaux)
            utf8 += decodeur.decode(morceau);
        // Collects what the decoder still holds once the pieces run out, for instance the start of
        // a character that the end of the file cuts short.
        utf8 += decodeur.termine();

        const TexteDecode attendu = decodeTexte(octets);
        EXPECT_EQ(detecteur.codage() == Codage::Windows1252, attendu.huitBits);
        ASSERT_EQ(utf8, attendu.utf8);
    }
}

// UTF-16 little-endian with its mark, from valid UTF-8.
std::string enUtf16(const std::string& utf8)
{
    std::string octets = "\xFF\xFE";
    // Low byte first. It takes one code unit, so a code point above 0xFFFF has to be split before
    // the call.
    const auto unite = [&](char32_t u) {
        octets += static_cast<char>(u & 0xFF);
        octets += static_cast<char>(u >> 8);
    };
    for (size_t i = 0; i < utf8.size();) {
        const auto o = static_cast<unsigned char>(utf8[i]);
        // The first byte gives the length of the character. Nothing checks the bytes that follow,
        // hence the need for valid UTF-8: a character cut short would be read past its end.
        const size_t n = o < 0x80 ? 1 : o < 0xE0 ? 2 : o < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 that leaves 3, and 3 << 6 | 0x29 is 0xE9.
        char32_t c = n == 1 ? o : o & (0x3F >> (n - 1));
        for (size_t k = 1; k < n; ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        if (c > 0xFFFF) {
            // Surrogate pair: U+1D11E less 0x10000 is 0xD11E, whose high bits 0x34 give D834 and
            // whose low ten bits 0x11E give DD1E.
            unite(0xD800 + ((c - 0x10000) >> 10));
            unite(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unite(c);
        }
    }
    return octets;
}

// Read from disk the file comes in pieces of 64 KiB: lines cut by them (here a CR LF split between two pieces)
// read as in one piece, in UTF-8 and UTF-16, and a line past the kept length still loses its quotes.
TEST(FichierIni, ParMorceauxCommeEnUneFois)
{
    std::string texte = "[S]\r\n";
    int cles = 0;
    // Adds whole lines until the text reaches the size asked for, so it may go past it by less
    // than a line. The keys are numbered on from one call to the next and stay unique, and the
    // changing run of "x" varies the line lengths so that cuts fall at different places.
    const auto ajouteLignes = [&](size_t jusqua) {
        while (texte.size() < jusqua) {
            texte += "K" + std::to_string(cles) + " = val\xC3\xA9ur \xF0\x9D\x84\x9E "
                + std::string(static_cast<size_t>(cles % 37), 'x') + "\r\n";
            ++cles;
        }
    };
    ajouteLignes(65536 - 100);
    // "Pile=" takes 5 bytes, so the value ends at offset 65534, the CR is byte 65535 and the LF
    // opens the second piece. The margin of 100 above is more than the longest line, which keeps
    // this unsigned subtraction from wrapping. The alignment holds for the UTF-8 file; in UTF-16
    // the cuts fall elsewhere.
    const size_t longueurPile = 65535 - texte.size() - 5;
    texte += "Pile=" + std::string(longueurPile, 'p') + "\r\n"; // its CR ends the first piece
    ajouteLignes(300000);
    // The value is longer than a piece, so its two quotes arrive in different pieces, and the
    // closing one lies far past the 2047 bytes kept. The last line has no line end, so the end of
    // the file must close it.
    texte += "Long=\"" + std::string(100000, 'z') + "\"   \r\nFin=1";

    const DossierTemporaire dossier;
    for (const std::string& octets : { texte, enUtf16(texte) }) {
        // The reference: the same bytes decoded from memory, against which the copy read from disk
        // is compared key by key.
        const FichierIni enUneFois = FichierIni::depuisOctets(octets);
        const FichierIni parMorceaux(dossier.ecrit("lang.omt", octets));
        for (int i = 0; i < cles; ++i) {
            const std::string cle = "K" + std::to_string(i);
            ASSERT_EQ(parMorceaux.ReadString("S", cle, "absente"), enUneFois.ReadString("S", cle, "absente")) << cle;
        }
        // A fixed value, since the loop above compares the two readers with each other and would
        // also accept the same wrong answer from both. K12 carries 12 % 37 = 12 letters "x".
        EXPECT_EQ(parMorceaux.ReadString("S", "K12", ""), "val\xC3\xA9ur \xF0\x9D\x84\x9E " + std::string(12, 'x'));
        EXPECT_EQ(parMorceaux.ReadString("S", "Pile", ""), std::string(longueurPile, 'p'));
        EXPECT_EQ(parMorceaux.ReadString("S", "Long", ""), std::string(2047, 'z'));
        EXPECT_EQ(parMorceaux.ReadString("S", "Fin", ""), "1");
    }
}

// With a selection the reader keeps the keys the program asks for, by the same rules, and nothing else; asking
// it for another key is the program's mistake, not a missing translation.
TEST(FichierIni, SelectionNeGardeQueSesCles)
{
    SelectionCles selection;
    selection.ajoute("Sheet1", "Val");
    selection.ajoute("Menu", "Quitter");
    // Each decoy tests one rule: Val in a section not selected, another key in a selected section,
    // a second Val, and a repeated [Sheet1]. The first "val" of the first [SHEET1] must win, with
    // case ignored and blanks removed.
    const FichierIni fichier
        = FichierIni::depuisOctets("[Autre]\nVal=non\n[SHEET1]\nAutre=non\nval= oui "
                                   "\nVal=deuxieme\n[Sheet1]\nVal=section repetee\n[menu]\nQuitter=\"Q\"\n",
            &selection);
    EXPECT_EQ(fichier.ReadString("Sheet1", "Val", "d"), "oui");
    EXPECT_EQ(fichier.ReadString("Menu", "Quitter", "d"), "Q");
    // The file does contain this key. The exception comes from its absence in the selection, so a
    // key forgotten there is noticed even when the translation has it.
    EXPECT_THROW(fichier.ReadString("Sheet1", "Autre", "d"), std::logic_error);
    EXPECT_THROW(fichier.ReadString("Autre", "Val", "d"), std::logic_error);

    // A selected key in a file that does not exist is still an ordinary missing translation: the
    // default, and no exception.
    const FichierIni absent(std::filesystem::path("/nonexistent/lang.omt"), &selection);
    EXPECT_EQ(absent.ReadString("Sheet1", "Val", "defaut "), "defaut");
}

// Numbered keys are selected by one rule: exactly the numbers 1 to the last, written as std::to_string writes them,
// in any case of the prefix, beside the keys named one by one.
TEST(FichierIni, SelectionDeClesNumerotees)
{
    SelectionCles selection;
    selection.ajouteNumerotees("Aide", "P", 1000);
    selection.ajoute("Aide", "NbPar");
    // The refused keys surround the rule: 0 and 1001 lie just outside the range, "P01" has the
    // right number in another spelling, and the twenty nines exceed a 64-bit integer, so an
    // overflow must not bring them back into range.
    const struct {
        const char* cle;
        bool gardee;
    } cas[] = { { "P1", true }, { "p7", true }, { "P10", true }, { "P999", true }, { "P1000", true }, { "NbPar", true },
        { "P0", false }, { "P01", false }, { "P1001", false }, { "P10000", false }, { "P", false }, { "P1a", false },
        { "P-1", false }, { "P+1", false }, { "P 1", false }, { "Q1", false }, { "PP1", false },
        { "P99999999999999999999", false } };
    // Refused keys are written to the file along with the kept ones, so that the exceptions below
    // are due to the selection and not to a key the file lacks.
    std::string octets = "[aide]\n";
    for (const auto& c : cas)
        octets += c.cle + "=valeur de "s + c.cle + "\n";
    octets += "[Autre]\nP1=non\n";
    const FichierIni fichier = FichierIni::depuisOctets(octets, &selection);
    for (const auto& c : cas) {
        if (c.gardee)
            EXPECT_EQ(fichier.ReadString("Aide", c.cle, "d"), "valeur de "s + c.cle) << c.cle;
        else
            EXPECT_THROW(fichier.ReadString("Aide", c.cle, "d"), std::logic_error) << c.cle;
    }
    // The numbered rule belongs to its section: P1 is selected under "Aide" and stays refused
    // under "Autre", although the file has it there.
    EXPECT_THROW(fichier.ReadString("Autre", "P1", "d"), std::logic_error);
}
