// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <QWidget>

// A surface-mount resistor seen from above, its marking printed on it: the dark body between its two metal ends.
class DessinPuce : public QWidget
{
    Q_OBJECT

public:
    explicit DessinPuce(QWidget* parent = nullptr);

    QString marquage() const { return m_marquage; }
    void setMarquage(const QString& marquage);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QString m_marquage;
};
