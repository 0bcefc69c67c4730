#pragma once
// Scroll area that holds one form page as its content, on the user's
// background colour.  The scroll area owns the page.
#include <QScrollArea>
#include <QString>

class ScrollTaxForm : public QScrollArea
{
    Q_OBJECT
public:
    ScrollTaxForm(const QString &colour, QWidget *parent, QWidget *content);

    QWidget *getCtntWgt() const { return widget(); }
    // Colour as a style-sheet colour text ("#d0f1ff", "white").
    void setBKColor(const QString &colour);
    const QString &bkColor() const { return m_colour; }

private:
    QString m_colour;
};
