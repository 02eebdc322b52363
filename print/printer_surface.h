#pragma once
// The print surface over a QPainter that is active on a QPrinter.

#include "print/page_layout.h"

#include <QFont>

class QPainter;
class QPrinter;

namespace zunavrex {

class PrinterSurface final : public PrintSurface {
  public:
    PrinterSurface(QPrinter& printer, QPainter& painter);

    int PageWidth() const override;
    int PageHeight() const override;
    int LineHeight(TextStyle style) const override;
    void DrawText(int x, int y, TextStyle style, const std::string& text) override;
    bool NewPage() override;

  private:
    const QFont& FontOf(TextStyle style) const;

    QPrinter& printer_;
    QPainter& painter_;
    QFont header_;
    QFont line_;
};

} // namespace zunavrex
