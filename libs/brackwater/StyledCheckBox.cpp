#include "StyledCheckBox.h"

StyledCheckBox::StyledCheckBox(QWidget *parent) : QCheckBox(parent) {}

StyledCheckBox::StyledCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {}

StyledCheckBox::~StyledCheckBox() = default;
