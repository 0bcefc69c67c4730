#include "ScrollTaxForm.h"

ScrollTaxForm::ScrollTaxForm(const QString &colour, QWidget *parent, QWidget *content) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (content)
        setWidget(content);
    setBKColor(colour);
}

void ScrollTaxForm::setBKColor(const QString &colour)
{
    m_colour = colour;
    // Only the viewport's own background: the page keeps its own style sheet.
    viewport()->setObjectName(QStringLiteral("scrollViewport"));
    viewport()->setStyleSheet(QStringLiteral("QWidget#scrollViewport {background-color:%1;}").arg(colour));
    if (QWidget *w = widget()) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, QColor(colour));
        w->setPalette(p);
    }
}
