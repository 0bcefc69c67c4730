#include "MyEvent.h"

MyEvent::MyEvent(int type) : QEvent(QEvent::Type(type)) {}

MyEvent::~MyEvent() = default;

EventForwardEdit::EventForwardEdit(int formCode) : MyEvent(GoToForm), m_formCode(formCode) {}

EventForwardEdit::~EventForwardEdit() = default;
