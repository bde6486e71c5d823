// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class LabelCliquable;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// A text of the engine or of the translation (UTF-8) as the controls take it.
inline QString texte(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The window's font, Verdana 11 px. DejaVu Sans stands in where Verdana is missing: without the explicit
// second family fontconfig would pick whatever sans-serif it prefers, with other metrics.
QFont policeFenetre();

// The bold 16 px font of the result values and page titles.
QFont policeTitre();

// A control at a fixed place, its objectName its name.
template <typename Widget>
Widget* cree(QWidget* parent, const char* nom, QRect geometrie)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(nom));
    widget->setGeometry(geometrie);
    return widget;
}

// The built-in caption of a control that the translation file can re-label.
QString legendeIntegree(const char* nom);

// A line edit named nom, in its parent's font from its making. QLineEdit first lays its empty text out in the
// application's font, before it takes its own: the desktop's font, loaded at start-up for a text never drawn (two font
// engines, a fontconfig match each). The application's font is the parent's while the field is made, then the desktop's
// again. Having been set, it no longer follows a desktop font changed while the program runs: message boxes and
// tooltips keep the one the desktop had at start-up.
QLineEdit* creeChamp(QWidget* parent, const char* nom);

// A group box at a fixed place, titled with its built-in caption.
QGroupBox* creeGroupe(QWidget* parent, const char* nom, QRect geometrie);

// The place of a label that the translation moves after its caption: its left edge from the table of controls
// (LegendesIntegrees), which the plain model of the window reads too, at that top edge.
QPoint placeTraduite(const char* nom, int haut);

// When a label that sizes itself to its text measures it: at once, or when ecritLegende first writes its caption.
// The latter is for values that are always written before the window shows: their built-in caption is never seen,
// and measuring it too would shape the text twice.
enum class Mesure { Immediate, APremiereLegende };

// A label at a fixed place. Without a fixed size it sizes itself to its text, now and whenever its caption is
// written through ecritLegende.
QLabel* creeLabel(QWidget* parent, const char* nom, QPoint position, const QString& texte, QSize tailleFixe = {});

// The same with the label's built-in caption.
QLabel* creeLabel(QWidget* parent, const char* nom, QPoint position, QSize tailleFixe = {});

// The same, sized to its text when its caption is first written if the measure waits for it.
QLabel* creeLabel(QWidget* parent, const char* nom, QPoint position, Mesure mesure);

// The same for a label that reports clicks and mouse movements, with the hand cursor.
LabelCliquable* creeLabelCliquable(
    QWidget* parent, const char* nom, QPoint position, const QString& texte, Mesure mesure = Mesure::Immediate);

// A plain-text label of a page that a layout places.
QLabel* creeLabelLibre(QWidget* parent, const QString& nom, const QString& texte = {});

// The same with its built-in caption.
QLabel* creeLegendeLibre(QWidget* parent, const char* nom);

// Writes a label's caption, resizing the labels that follow their text.
void ecritLegende(QLabel* label, const QString& texte);
