#pragma once
// Texts of the panel's live data that more than one decoder writes.
//
// A time stamp is four payload bytes (a, b, h, n): month, day, hour and
// minute of the panel's clock. The status grids show it as
//     b "/" a " " hh ":" nn        bytes 3, 12, 9, 5  ->  "12/3 09:05"
// (hours and minutes with two digits, day and month without padding).
// The zone test results show the same bytes as a date "bb/aa" and a time
// "hh:nn", every number with two digits.

#include <RecordReader.h>

#include <QString>

namespace statustext {

// The time stamp at payload bytes k to k+3, as the status grids show it.
QString TimeStampText(const RecordReader &reader, int k);
QString TimeStampText(quint8 a, quint8 b, quint8 h, quint8 n);

// A number with a leading "0" below 10 (three digits from 100 on).
QString TwoDigits(int n);

// "off" or "on" for one bit of b (ListBoxSensorAlarm).
QString OnOffText(quint8 b, int bit);

} // namespace statustext
