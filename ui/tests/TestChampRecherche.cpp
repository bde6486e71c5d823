// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FixtureFenetre.h"
#include "LanceTest.h"
#include "PageCalculatrice.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

// Drives the calculator page's search field with key, mouse and wheel events, then compares the
// field's text with the labels, band lists and messages the page shows. Each test builds its own
// window, so no state passes from one to the next through the page. The field and the bands act on
// each other: Enter or OK reads the text into the bands, while a change made elsewhere is written
// back into the text. The helpers take snapshots of what is shown, so that a test can prove that a
// refusal or a second reading altered nothing.
class TestChampRecherche : public QObject
{
    Q_OBJECT

    // The search field, shown and holding the focus, as a user clicking into it would find it.
    static QLineEdit* champ(FixtureFenetre& f) { return f.champRecherche(); }

    // Everything the calculator page shows of the current value.
    static QStringList etatVisible(const FixtureFenetre& f)
    {
        // The order of the entries is fixed, so two snapshots compare as plain lists. The list
        // indexes are held beside the labels, which catches a list that moves while the label
        // stays the same.
        QStringList etat;
        for (const char* label : { "LabelValeur", "LabelTolerance", "LabelCouleurs", "LabelValE6", "LabelValE12",
                 "LabelValE24", "LabelValE48", "LabelValE96" })
            etat << f.legende(label);
        for (const char* liste :
            { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3", "ComboBoxMultipl", "ComboBoxTolerance" })
            etat << QString::number(f.indice(liste));
        // Only "five bands or not" is kept, as "1" or "0". The refusal test starts with five
        // bands, so a switch to another count would turn the "1" into a "0".
        etat << QString::number(f.controle<QRadioButton>("RadioGroupNbAnneaux5")->isChecked());
        return etat;
    }

    // The message of a refused value, with its line naming what was not understood.
    static QString erreurVal(const QString& incompris)
    {
        // The blanks inside the quotation marks are no-break spaces. The messages are compared
        // exactly, so ordinary spaces here would make each comparison fail.
        return QStringLiteral("Erreur dans la valeur saisie\nNon compris : \u00AB\u00A0%1\u00A0\u00BB").arg(incompris);
    }

    // Empties the field by keys, as a user would, and applies nothing: the value shown stays until
    // Enter or OK. On an empty field it does no harm, as there is nothing to select or erase.
    static void efface(QLineEdit* edit)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

    // The value as the result shows it: its text, tolerance, colours (a name for each band shown) and band count.
    static QStringList valeurMontree(const FixtureFenetre& f)
    {
        // Unlike etatVisible, this leaves out the list indexes and the standard values, and gives
        // the band count itself rather than a yes or no.
        QStringList valeur;
        for (const char* label : { "LabelValeur", "LabelTolerance", "LabelCouleurs" })
            valeur << f.legende(label);
        // The count is added after the labels and must stay last: uneValeurTapeeResteCommeTapee
        // reads it with last(). For "4k7 1%" that entry is "5".
        for (int nombre = 3; nombre <= 6; ++nombre)
            if (f.controle<QRadioButton>(qPrintable(QStringLiteral("RadioGroupNbAnneaux%1").arg(nombre)))->isChecked())
                valeur << QString::number(nombre);
        return valeur;
    }

    // The ways the value changes other than through the search field.
    enum Geste {
        ClavierSurChiffre,
        MoletteSurMultiplicateur,
        NombreAnneaux,
        ValeurNormalisee,
        ValeurDonnee,
        Separateur
    };

    // Makes one change to the value without touching the search field's text. The worked values
    // below start from 4,9 K on four bands, the state leChampSuitLaValeurChangeeAilleurs sets up.
    static void fais(FixtureFenetre& f, Geste geste)
    {
        switch (geste) {
        case ClavierSurChiffre: {
            auto* liste = f.controle<QComboBox>("ComboBoxChiffre1");
            liste->setFocus(Qt::TabFocusReason);
            // Down takes the next entry of the list: the first digit goes from 4 to 5, and 4,9 K
            // becomes 5,9 K.
            QTest::keyClick(liste, Qt::Key_Down);
            break;
        }
        case MoletteSurMultiplicateur: {
            // Towards the user: the next entry. The pointer over a list does not give it the focus.
            auto* liste = f.controle<QComboBox>("ComboBoxMultipl");
            const QPointF point = QRectF(liste->rect()).center();
            // An angle of -120 is one notch of an ordinary wheel. It moves the multiplier by one
            // entry, so 4,9 K becomes 49 K.
            QWheelEvent molette(point, liste->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent delivers at once and does not take the event over, so an event on the
            // stack will do, and the change is made when the call returns.
            QApplication::sendEvent(liste, &molette);
            break;
        }
        case NombreAnneaux:
            QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
            break;
        case ValeurNormalisee:
            // The label holds the E12 value for the current one: for 4,9 K that is 4,7 K, which
            // the click makes the new value.
            QTest::mouseClick(f.controle<QLabel>("LabelValE12"), Qt::LeftButton);
            break;
        case ValeurDonnee:
            // The page's own method is called directly, as a value coming from another page has no
            // widget to click here.
            f.controle<PageCalculatrice>("TabSheetRes")->tapeValeur(2200);
            break;
        case Separateur: {
            // Changing the default locale does not tell the widgets already built, so the event is
            // sent to the window by hand. Without it the page would have no signal to rewrite 4,9
            // as 4.9.
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            QEvent changement(QEvent::LocaleChange);
            QCoreApplication::sendEvent(f.fenetre.get(), &changement);
            break;
        }
        }
    }

private slots:
    void leFiltreNeLaissePasserQueLaNotation_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("k becomes K") << "4,7k"
                                     << "4,7K";
        QTest::newRow("m becomes M") << "2m2"
                                     << "2M2";
        QTest::newRow("a point stays a point, which reads as the comma does") << "."
                                                                              << ".";
        QTest::newRow("a letter is refused") << "x"
                                             << "";
        QTest::newRow("sign, blank and exponent pass, a letter is refused") << "-1 E+5a"
                                                                            << "-1 E+5";
        QTest::newRow("r becomes R") << "4r7"
                                     << "4R7";
        // The m of "2m2" becomes M, but the one in "ohms" does not: the filter cannot map the key
        // alone, it depends on the text around it.
        QTest::newRow("the unit's m keeps its case") << "10 kohms"
                                                     << "10 Kohms";
    }

    void leFiltreNeLaissePasserQueLaNotation()
    {
        QFETCH(QString, tape);
        QFETCH(QString, attendu);
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        // keyClicks sends one key event for each character, which is what the filter works on.
        // Calling setText would put the text in without any key event and test nothing of it.
        QTest::keyClicks(edit, tape);
        QCOMPARE(edit->text(), attendu);
        QCOMPARE(f.legende("LabelValeur"), QString("0")); // typing applies nothing yet
        QVERIFY(f.messages.isEmpty());
    }

    void lesTouchesDEditionEtUnRemplacementSurUneSelection()
    {
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        QTest::keyClicks(edit, "1234");
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("123"));
        QTest::keyClick(edit, Qt::Key_Home);
        // Delete as a keyboard sends it, with the DEL character as its text: an editing key, not a character.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
        QCOMPARE(edit->text(), QString("23"));
        QTest::keyClick(edit, Qt::Key_End);
        // Shift and Left select the last character, the 3, so the next key has a selection to
        // replace.
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_K, Qt::NoModifier); // text "k": the K replaces the selected 3
        QCOMPARE(edit->text(), QString("2K"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); // undo is a shortcut: it passes
        // One undo both removes the K and brings back the 3, so the mapped letter has to replace
        // the selection as a single step.
        QCOMPARE(edit->text(), QString("23"));
    }

    void entreeEtOKAppliquentLaValeur_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("cinqAnneaux");
        QTest::addColumn<bool>("parEntree");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("couleurs");
        // The index in the multiplier list, where entry 2 is times 1 and each entry is ten times
        // the one before. With four bands 4,7 K is 47 times 100, entry 4; with five it is 470
        // times 10, entry 3. -1 means no entry is selected.
        QTest::addColumn<int>("multiplicateur");
        QTest::newRow("Enter") << "4,7k" << false << true << "4,7 K"
                               << "jaune, violet, rouge, or" << 4;
        QTest::newRow("OK") << "4,7k" << false << false << "4,7 K"
                            << "jaune, violet, rouge, or" << 4;
        QTest::newRow("4K7 with 5 bands") << "4k7" << true << true << "4,7 K"
                                          << "jaune, violet, noir, marron, or" << 3;
        // With three digits, 0,47 is 470 times 0,001. The list begins at times 0,01, so nothing
        // can be selected, yet the colours still name the pink band.
        QTest::newRow("0,47 with 5 bands: no multiplier selected") << "0.47" << true << false << "0,47"
                                                                   << "jaune, violet, noir, rose, or" << -1;
        // The value is rounded up to 10000 before its digits are taken, giving 10 times 1000,
        // entry 5. Cutting to two digits first, as happens to 4,99 K, would give 9,9 K.
        QTest::newRow("a rounding carry") << "9999,6" << false << true << "10 K"
                                          << "marron, noir, orange, or" << 5;
    }

    void entreeEtOKAppliquentLaValeur()
    {
        QFETCH(QString, tape);
        QFETCH(bool, cinqAnneaux);
        QFETCH(bool, parEntree);
        QFETCH(QString, valeur);
        QFETCH(QString, couleurs);
        QFETCH(int, multiplicateur);
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        if (cinqAnneaux) {
            QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
            // The click on the band count took the focus away. It has to come back to the field,
            // as OK is the default button only while the field has it.
            QTest::mouseClick(edit, Qt::LeftButton);
        }
        QTest::keyClicks(edit, tape);
        // Read back from the field rather than taken from the row, because the filter has already
        // changed it, such as "4,7k" into "4,7K".
        const QString texteDuChamp = edit->text();
        if (parEntree)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::mouseClick(f.controle<QPushButton>("BoutonOK"), Qt::LeftButton);
        QCOMPARE(f.legende("LabelValeur"), valeur);
        QCOMPARE(f.legende("LabelCouleurs"), couleurs);
        QCOMPARE(f.indice("ComboBoxMultipl"), multiplicateur);
        QCOMPARE(f.controle<QComboBox>("ComboBoxMultipl")->currentText().isEmpty(), multiplicateur < 0);
        QCOMPARE(edit->text(), texteDuChamp); // the field keeps what was typed
        QVERIFY(f.messages.isEmpty());
    }

    void leChampVideRemetAZero()
    {
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        // A value other than zero comes first, so that the zero checked below can only come from
        // applying the empty field.
        QTest::keyClicks(edit, "47k");
        QTest::keyClick(edit, Qt::Key_Enter); // the keypad's Enter too
        QCOMPARE(f.legende("LabelValeur"), QString("47 K"));
        efface(edit);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.legende("LabelValeur"), QString("0"));
        QCOMPARE(f.indice("ComboBoxChiffre1"), 0);
        QCOMPARE(f.indice("ComboBoxChiffre2"), 0);
        // Entry 2 is times 1, the black band, so zero is written as 00 times 1.
        QCOMPARE(f.indice("ComboBoxMultipl"), 2);
        QCOMPARE(f.legende("LabelCouleurs"), QString("noir, noir, noir, or"));
        QVERIFY(f.messages.isEmpty());
    }

    // Qt Test pairs these rows with the test of the same name, further down, by the _data suffix.
    // The pasted column says how the text gets into the field: the key filter would drop a letter
    // such as X, so only a paste can bring it before the reader.
    void unRefusMontreSonMessageEtNeChangeRien_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("collee");
        QTest::addColumn<QString>("message");
        QTest::newRow("below the minimum") << "0,05" << false << "0,1 Ohm minimum";
        QTest::newRow("above the maximum") << "99500000" << false << "99 M Ohms maximum";
        // The reading gets as far as "1M2", so only the second M is named as not understood. In
        // the next row no digit stands before the K, and the whole text is named.
        QTest::newRow("two multipliers") << "1M2M" << false << erreurVal("M");
        QTest::newRow("K then a separator") << "K,5" << false << erreurVal("K,5");
        QTest::newRow("a negative value, pasted") << "-5" << true << "0,1 Ohm minimum";
        QTest::newRow("an unknown letter, pasted") << "4X7" << true << erreurVal("X");
        QTest::newRow("an exponent too small, pasted") << "1E-5" << true << "0,1 Ohm minimum";
        // 1E400 is beyond what a double can hold. It must still be told as too large, not as a
        // text that cannot be read.
        QTest::newRow("an exponent too large, pasted") << "1E400" << true << "99 M Ohms maximum";
    }

    // Digits the bands cannot show are said under the result, and a click on the note shows them with five bands;
    // the note goes as soon as the value changes another way.
    void lesChiffresQueLesAnneauxNeMontrentPasSontDits()
    {
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        auto* note = f.controle<QLabel>("LabelNoteChiffres");
        QTest::keyClicks(edit, "4,7k");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!note->isVisible()); // two digits: four bands show them all

        efface(edit);
        QTest::keyClicks(edit, "4,99k");
        QTest::keyClick(edit, Qt::Key_Return);
        // The digits are cut, not rounded: 4,99 K shows as 4,9 K, where rounding would give 5 K.
        // The note exists to say so.
        QCOMPARE(f.legende("LabelValeur"), QString("4,9 K"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString("4,99 K tap\u00E9 : 4 anneaux n'en montrent que deux chiffres"));
        // The description tells a screen reader what a click does. It is empty further down, with
        // five bands, where the note has no click to offer.
        QCOMPARE(note->accessibleDescription(), QString("Un clic montre la valeur avec 5 anneaux"));
        QTest::mouseClick(note, Qt::LeftButton);
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux5")->isChecked());
        QCOMPARE(f.legende("LabelValeur"), QString("4,99 K"));
        QVERIFY(!note->isVisible());

        // Four digits: five bands show three of them, and say so, with nothing more to offer.
        efface(edit);
        QTest::keyClicks(edit, "4,991k");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(note->text(), QString("4,991 K tap\u00E9 : 5 anneaux n'en montrent que trois chiffres"));
        QCOMPARE(note->accessibleDescription(), QString());
        // Four bands show even fewer digits of 4,991 K, yet the note goes instead of being
        // reworded: it speaks only of a value as it was typed.
        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux4"), Qt::LeftButton);
        QVERIFY(!note->isVisible());
        QVERIFY(f.messages.isEmpty());
    }

    void unRefusMontreSonMessageEtNeChangeRien()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, collee);
        QFETCH(QString, message);
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        // A state that a reset to zero or a band switch would change.
        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, "4,75k");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.legende("LabelValeur"), QString("4,75 K"));
        // Taken after a valid value has been applied, so the comparisons below show that a refused
        // text left that value, its tolerance and its bands alone.
        const QStringList avant = etatVisible(f);

        efface(edit);
        if (collee) {
            QGuiApplication::clipboard()->setText(saisie);
            // The paste goes through the field's own shortcut, and its text is kept as it is,
            // "4X7" included.
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(edit, saisie);
        }
        QCOMPARE(edit->text(), saisie); // the texts are written as the mapping leaves them
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.messages, QStringList { message });
        QCOMPARE(etatVisible(f), avant);
        QCOMPARE(edit->text(), saisie);

        QTest::mouseClick(f.controle<QPushButton>("BoutonOK"), Qt::LeftButton);
        // The same text is refused again by the button, with a second message: a refusal is not
        // remembered, and both ways of applying say the same.
        QCOMPARE(f.messages, QStringList({ message, message }));
        QCOMPARE(etatVisible(f), avant);
    }

    void OKEstLeBoutonParDefautTantQueLeChampALeFocus()
    {
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        auto* ok = f.controle<QPushButton>("BoutonOK");
        QVERIFY(ok->isDefault());
        QTest::keyClicks(edit, "4,7k");

        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(ok->hasFocus());
        // OK is no longer the default once the focus leaves the field, even when the focus is on
        // OK itself.
        QVERIFY(!ok->isDefault());
        auto* tolerance = f.controle<QComboBox>("ComboBoxTolerance");
        tolerance->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tolerance->hasFocus());
        QVERIFY(!ok->isDefault());
        QTest::keyClick(tolerance, Qt::Key_Return); // Enter elsewhere does not press OK
        // The field still holds "4,7K", not yet applied. Had Enter pressed OK, the label would
        // show 4,7 K instead of 0.
        QCOMPARE(f.legende("LabelValeur"), QString("0"));

        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        QVERIFY(ok->isDefault());
        QVERIFY(f.messages.isEmpty());
    }

    // From "4k99" typed (4,9 K with four bands, the note saying so), each other way to change the value writes it
    // into the field as the result shows it, where the focus does not follow; OK then reads it back unchanged.
    void leChampSuitLaValeurChangeeAilleurs_data()
    {
        // The enum travels through the table as an int, which Qt Test can store without any
        // declaration, and the test casts it back.
        QTest::addColumn<int>("geste");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("focus");
        QTest::newRow("a digit list, by the keyboard") << int(ClavierSurChiffre) << "5,9K"
                                                       << "ComboBoxChiffre1";
        QTest::newRow("the multiplier list, by the wheel") << int(MoletteSurMultiplicateur) << "49K"
                                                           << "Edit1";
        // The page keeps the third digit that four bands cut: choosing five shows 4,99 K again,
        // not 4,90 K.
        QTest::newRow("five bands, the hidden third digit shown") << int(NombreAnneaux) << "4,99K"
                                                                  << "RadioGroupNbAnneaux5";
        QTest::newRow("a standard value") << int(ValeurNormalisee) << "4,7K"
                                          << "Edit1";
        QTest::newRow("a value from another page") << int(ValeurDonnee) << "2,2K"
                                                   << "Edit1";
        QTest::newRow("a point as the separator") << int(Separateur) << "4.9K"
                                                  << "Edit1";
    }

    void leChampSuitLaValeurChangeeAilleurs()
    {
        QFETCH(int, geste);
        QFETCH(QString, texte);
        QFETCH(QString, focus);
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        auto* note = f.controle<QLabel>("LabelNoteChiffres");
        QTest::keyClicks(edit, "4k99");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.legende("LabelValeur"), QString("4,9 K"));
        QVERIFY(note->isVisible());

        fais(f, static_cast<Geste>(geste));
        QCOMPARE(edit->text(), texte);
        // The field holds the result's text without its blank: "4,9 K" is written as "4,9K".
        QCOMPARE(edit->text(), f.legende("LabelValeur").remove(QLatin1Char(' ')));
        const QWidget* aLeFocus = QApplication::focusWidget();
        QVERIFY(aLeFocus);
        QCOMPARE(aLeFocus->objectName(), focus);
        QVERIFY(!note->isVisible()); // it spoke of the value typed before
        QVERIFY(f.messages.isEmpty());

        // Taken after the change, not before it: what counts is that reading the written text
        // gives back the same value, tolerance, colours and band count.
        const QStringList avant = valeurMontree(f);
        QTest::mouseClick(f.controle<QPushButton>("BoutonOK"), Qt::LeftButton);
        QCOMPARE(valeurMontree(f), avant);
        QCOMPARE(edit->text(), texte);
        QVERIFY(!note->isVisible());
        QVERIFY(f.messages.isEmpty());
    }

    // Nothing typed and nothing changed: the field stays empty, which reads as the 0 shown whatever the separator.
    void auDemarrageLeChampResteVide()
    {
        FixtureFenetre f;
        // champ() is not used here, as the field has to be left as the window opens it, with no
        // click or focus of the test's own.
        QVERIFY(f.montre());
        auto* edit = f.controle<QLineEdit>("Edit1");
        QCOMPARE(edit->text(), QString());
        fais(f, Separateur);
        QCOMPARE(f.legende("LabelValeur"), QString("0"));
        // A page that rewrote the field at each change of locale would show "0" here. Only a value
        // that was typed or changed may fill it.
        QCOMPARE(edit->text(), QString());
    }

    // What OK applies besides the value (a tolerance that picks the band count, digits the bands cut) leaves the
    // text as it was typed.
    void uneValeurTapeeResteCommeTapee_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("note");
        // The tolerance in the text chooses the band count, 1 % for five and 20 % for three. That
        // changes the bands while the value is applied, which must not count as a change made
        // elsewhere and rewrite "4K7 1%" as "4,7K".
        QTest::newRow("1 % takes five bands") << "4k7 1%"
                                              << "4K7 1%"
                                              << "4,7 K"
                                              << "5" << false;
        QTest::newRow("20 % takes three bands") << "4,7k 20%"
                                                << "4,7K 20%"
                                                << "4,7 K"
                                                << "3" << false;
        QTest::newRow("a digit four bands cut") << "4,99k"
                                                << "4,99K"
                                                << "4,9 K"
                                                << "4" << true;
    }

    void uneValeurTapeeResteCommeTapee()
    {
        QFETCH(QString, tape);
        QFETCH(QString, texte);
        QFETCH(QString, valeur);
        QFETCH(QString, nombre);
        QFETCH(bool, note);
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        fais(f, MoletteSurMultiplicateur); // the field written first, as after any change by the bands
        // Zero stays zero whatever the multiplier, so the wheel alters only the bands, and the
        // field, empty until then, receives "0".
        QCOMPARE(edit->text(), QString("0"));
        efface(edit);
        QTest::keyClicks(edit, tape);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(f.legende("LabelValeur"), valeur);
        QCOMPARE(valeurMontree(f).last(), nombre);
        QCOMPARE(f.controle<QLabel>("LabelNoteChiffres")->isVisible(), note);
        QCOMPARE(edit->text(), texte);
        QVERIFY(f.messages.isEmpty());
    }

    // The bands show values the field refuses (0,05 ohm, 990 M): the field shows them without reading them, and
    // OK then refuses them as typed, leaving the bands and the text.
    void uneValeurHorsPlageEstEcriteSansEtreLue_data()
    {
        QTest::addColumn<int>("chiffre1");
        QTest::addColumn<int>("chiffre2");
        // Indexes in the three lists: a digit's index is the digit itself, and multiplier 0 is
        // times 0,01. So 0, 5, 0 make 05 times 0,01, or 0,05, and 9, 9, 9 make 99 times ten
        // million, or 990 M.
        QTest::addColumn<int>("multiplicateur");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        QTest::newRow("below the minimum") << 0 << 5 << 0 << "0,05"
                                           << "0,1 Ohm minimum";
        QTest::newRow("above the maximum") << 9 << 9 << 9 << "990M"
                                           << "99 M Ohms maximum";
    }

    void uneValeurHorsPlageEstEcriteSansEtreLue()
    {
        QFETCH(int, chiffre1);
        QFETCH(int, chiffre2);
        QFETCH(int, multiplicateur);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        FixtureFenetre f;
        QLineEdit* edit = champ(f);
        QVERIFY(edit);
        const std::pair<const char*, int> choix[] = { { "ComboBoxChiffre1", chiffre1 },
            { "ComboBoxChiffre2", chiffre2 }, { "ComboBoxMultipl", multiplicateur } };
        // Each list set changes the value and so rewrites the field; only the text after the last
        // one is compared. Setting an index from code does not move the focus, which is why the
        // field still has it.
        for (const auto& [liste, indice] : choix)
            f.controle<QComboBox>(liste)->setCurrentIndex(indice);
        QCOMPARE(edit->text(), texte);
        QVERIFY(edit->hasFocus());
        QVERIFY(f.messages.isEmpty());

        const QStringList avant = valeurMontree(f);
        QTest::mouseClick(f.controle<QPushButton>("BoutonOK"), Qt::LeftButton);
        // The one message comes from OK. The check before it found none, which shows that writing
        // the text into the field does not have it read.
        QCOMPARE(f.messages, QStringList { message });
        QCOMPARE(valeurMontree(f), avant);
        QCOMPARE(edit->text(), texte);
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestChampRecherche>(argc, argv);
}

#include "TestChampRecherche.moc"
