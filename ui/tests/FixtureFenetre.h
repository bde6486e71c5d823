// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "BoiteMessage.h"
#include "Unit1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// A fresh main window for each test, French number format pinned, and every message box captured instead of
// shown: a test that expects none fails if one would have opened.
class FixtureFenetre
{
public:
    explicit FixtureFenetre(const QString& cheminTraduction = QStringLiteral("/nonexistent/lang.omt"))
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_ancien = remplaceAfficheurMessage([this](GenreMessage, const QString& texte) { messages << texte; });
        fenetre = std::make_unique<TForm1>(cheminTraduction);
    }
    ~FixtureFenetre() { remplaceAfficheurMessage(std::move(m_ancien)); }

    bool montre()
    {
        fenetre->show();
        fenetre->activateWindow();
        return QTest::qWaitForWindowActive(fenetre.get());
    }

    // The search field, the window shown and the field holding the focus, as a user clicking into it finds it.
    QLineEdit* champRecherche()
    {
        auto* edit = controle<QLineEdit>("Edit1");
        if (!montre())
            return nullptr;
        QTest::mouseClick(edit, Qt::LeftButton);
        return edit->hasFocus() ? edit : nullptr;
    }

    // The window shown on one of its pages, as a click on its tab shows it: the help, about and credits pages
    // make their controls then.
    bool ouvrePage(const char* page)
    {
        if (!montre())
            return false;
        controle<QTabWidget>("PageControl1")->setCurrentWidget(controle(page));
        return controle(page)->isVisible();
    }

    // A page shown by a click on its tab, as a user shows it; whether it is then the current page.
    bool cliqueOnglet(const char* page)
    {
        auto* onglets = controle<QTabWidget>("PageControl1");
        const int indice = onglets->indexOf(controle(page));
        QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(indice).center());
        return onglets->currentIndex() == indice;
    }

    template <typename T = QWidget>
    T* controle(const char* nom) const
    {
        return fenetre->findChild<T*>(QLatin1String(nom));
    }
    QString legende(const char* nom) const { return controle<QLabel>(nom)->text(); }
    int indice(const char* nom) const { return controle<QComboBox>(nom)->currentIndex(); }

    std::unique_ptr<TForm1> fenetre;
    QStringList messages;

private:
    AfficheurMessage m_ancien;
};
