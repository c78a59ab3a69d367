#pragma once

#include <QString>

namespace quillbox {

// Which computer a docket is submitted on: its series (what "{series}" in a numbering pattern
// stands for, so that computers numbering offline never hand out one number twice) and its
// name, kept in the docket's record.
struct DocketOrigin
{
    QString series;
    QString computer;
};

// A series is 1 to 8 ASCII letters or digits: it goes into docket numbers and into the name of
// the series' counter file.
bool isValidSeries(const QString &series);

// The default series of a computer named `hostName`: its first letters and digits (up to
// three), upper case; "A" when the name has none.
QString defaultSeriesFor(const QString &hostName);

// This computer's name, and the origin of dockets submitted here under `series` (the default
// series of this computer's name when `series` is empty).
QString thisComputerName();
DocketOrigin thisComputer(const QString &series = {});

} // namespace quillbox
