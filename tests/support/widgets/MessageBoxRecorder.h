#pragma once
// The message recorder answering with the message boxes' standard buttons,
// for tests of code that asks through the widget half of the message hook
// (BwMessages.h) and compares its answers with those buttons.
#include <QMessageBox>
#include "BwMessages.h"
#include "MessageRecorder.h"

class MessageBoxRecorder : public MessageRecorder
{
public:
    using MessageRecorder::queueAnswer;
    using MessageRecorder::setDefaultAnswer;
    void queueAnswer(QMessageBox::StandardButton b) { queueAnswer(toBwAnswer(b)); }
    void setDefaultAnswer(QMessageBox::StandardButton b) { setDefaultAnswer(toBwAnswer(b)); }
};
