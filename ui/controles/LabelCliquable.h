// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QColor>
#include <QLabel>

// A label that acts like a link: the standard-value labels and the link labels. It reports clicks (one per
// double-click) and the mouse passing over it, is reached with Tab and activated with Enter or Space, frames
// itself while it has the focus, and offers screen readers a press action. Its plain text is measured and drawn as
// any label's, without the rich-text document QLabel gives a label that takes the focus (see ecritTexte).
class LabelCliquable : public QLabel
{
    Q_OBJECT

public:
    explicit LabelCliquable(QWidget* parent = nullptr);

    // Does what a click does.
    void active();

    // Writes the text in this colour where it reads on the label's background, else in the nearest colour of
    // the same hue that does (couleurLisible); a change of palette chooses again.
    void setCouleurTexte(const QColor& couleur);

signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

protected:
    bool event(QEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    void appliqueCouleur();

    QColor m_couleur;
    bool m_finDeDoubleClic = false; // the release that ends a double-click is no second click
};

// Writes a label's plain text, while it does not take the focus: any label, a LabelCliquable's too, is then drawn and
// measured as such, without the rich-text document (made in the application's font before its own) that QLabel gives
// a label that takes the focus. The standard values' five links paid for five at start-up (1,5 M instructions).
void ecritTexte(QLabel* label, const QString& texte);
