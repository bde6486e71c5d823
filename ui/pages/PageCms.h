// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "CodeCouleurs.h"
#include "MarquageCms.h"
#include "TextesAccessibles.h"
#include "UnitLangue.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class DessinPuce;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The SMD markings page: a marking typed and read into every value it stands for, and the markings of the
// calculator's current value. It holds no rule of the markings; the engine's MarquageCms does.
class PageCms : public QWidget
{
    Q_OBJECT

public:
    // Takes a reading to the calculator page.
    using VersCalculatrice = std::function<void(const ohmaton::LectureMarquage& lecture)>;

    // code: the calculator's model, for its value and its decimal separator; messages and accessibles: the texts a
    // translation may have changed.
    PageCms(QWidget* parent, const ohmaton::CodeCouleurs& code, const ohmaton::MessagesLangue& messages,
        const ohmaton::TextesAccessibles& accessibles, VersCalculatrice versCalculatrice);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // A marking reads at most two ways ("10R").
    static constexpr int LignesLecture = 2;
    struct LigneLecture {
        QLabel* valeur;
        QLabel* codage;
        QLabel* tolerance;
        QPushButton* anneaux;
    };

    void creeGroupeMarquage();
    void creeGroupeLectures();
    void creeGroupeMarquagesValeur();

    void BoutonLireMarquageClick();
    void afficheLectures();
    void afficheMarquagesValeur();
    QString texteValeur(ohmaton::Etendu ohms) const;

    const ohmaton::CodeCouleurs& m_code;
    const ohmaton::MessagesLangue& m_messages;
    const ohmaton::TextesAccessibles& m_accessibles;
    VersCalculatrice m_versCalculatrice;
    std::vector<ohmaton::LectureMarquage> m_lectures;

    QGroupBox* GroupBoxMarquage = nullptr;
    QLineEdit* EditMarquage = nullptr;
    QPushButton* BoutonLireMarquage = nullptr;
    DessinPuce* DessinPuce1 = nullptr;
    QGroupBox* GroupBoxLectures = nullptr;
    std::array<LigneLecture, LignesLecture> LignesLectures {};
    QGroupBox* GroupBoxMarquagesValeur = nullptr;
    QLabel* LabelValeurCalculee = nullptr;
    QLabel* LabelCode3 = nullptr;
    QLabel* LabelCode4 = nullptr;
    QLabel* LabelCodeEia96 = nullptr;
};
