// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "LectureGrandeur.h"

#include <gtest/gtest.h>

#include <optional>

using ohmaton::LitGrandeur;

// Runs LitGrandeur over a table of texts, each with its unit letter and either the number expected
// or nullopt for a refusal.
TEST(LitGrandeur, ReadsVoltagesAndCurrentsAsWritten)
{
    struct Cas {
        const char* texte;
        char unite;
        std::optional<double> attendu;
    };
    // From here on Cas names the array and hides the struct, so the loop walks the rows.
    static const Cas Cas[] {
        { "3.3", 'V', 3.3 },
        { "3,3", 'V', 3.3 },
        { " 12 V ", 'V', 12 },
        { "3V3", 'V', 3.3 },
        { "3v3", 'V', 3.3 },
        { "800mV", 'V', 0.8 },
        { "50u", 'A', 50e-6 },
        { "50 \u00B5A", 'A', 50e-6 },
        { "1m5", 'A', 1.5e-3 },
        { "2k", 'V', 2000 },
        { "1e-3", 'A', 1e-3 },
        { "0.8", 'V', 0.8 },
        // Refused: both marks, a letter out of place, two marks, a unit alone, words.
        { "1,000.5", 'V', std::nullopt },
        { "m5", 'A', std::nullopt },
        { "3.3V3", 'V', std::nullopt },
        { "V", 'V', std::nullopt },
        { "5VV", 'V', std::nullopt },
        { "five", 'V', std::nullopt },
        { "", 'V', std::nullopt },
        { "1e999", 'V', std::nullopt },
    };
    for (const auto& c : Cas) {
        const std::optional<double> lue = LitGrandeur(c.texte, c.unite);
        // Fatal on a mismatch: it ends the test, so past this line a value read guarantees that
        // attendu holds one to dereference.
        ASSERT_EQ(lue.has_value(), c.attendu.has_value()) << c.texte;
        // Refused rows stop here. The comparison allows 4 ULPs, since scaling by a prefix, as in
        // "800mV" to 0.8, may round.
        if (lue)
            EXPECT_DOUBLE_EQ(*lue, *c.attendu) << c.texte;
    }
}
