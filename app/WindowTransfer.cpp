/*
 * Sets QT_XCB_NO_MITSHM to 1 only if unset, keeping any value already there.
 */
#include "app/WindowTransfer.h"

#include <QByteArray>
#include <QtGlobal>

void preferSocketRepaints() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}
