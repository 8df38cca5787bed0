#pragma once
// The report form of the retrieved data with the wide column layout (33
// slots: events and LON devices).

#include "PPrint.h"

class TPBigPrintForm : public TReportForm
{
    Q_OBJECT

public:
    explicit TPBigPrintForm(QWidget *parent = nullptr);
};
