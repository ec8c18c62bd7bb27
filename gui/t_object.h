#pragma once

#include <QObject>

#include <functional>

// The sender of an event, and the event handlers the controls call.
using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
