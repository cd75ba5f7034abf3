#pragma once
#include <QCoroTask>

namespace scrivo {

// GET <API base URL>/health through the shared client, without headers, within 6 seconds: true for a
// status from 200 to 299, false for any other status and any failure.
QCoro::Task<bool> isServerHealthy();

}  // namespace scrivo
