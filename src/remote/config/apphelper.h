#pragma once

#include <QString>

namespace ploq::remote {

// Version helpers of the remote configuration, without state; safe on any thread.
namespace AppHelper {

// The running program's version ("1.0.0"), empty when it has none.
QString getAppVersion();

// True only when `candidate` is strictly newer than `reference`. Versions are
// split on "."; only pieces that are whole decimal numbers (an optional sign,
// then digits, within 64 bits) count, others are dropped and the rest move
// left; a missing place counts as 0. Two versions without numbers: false.
bool isNewerVersion(const QString &candidate, const QString &reference);

} // namespace AppHelper

} // namespace ploq::remote
