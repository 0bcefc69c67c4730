#include "StringLineEdit.h"

StringLineEdit::StringLineEdit(QWidget *parent) : QLineEdit(parent) {}

StringLineEdit::~StringLineEdit() = default;
