/*
 * Prints the program's lines through a QPrinter opened on first use: the first printLine or
 * newPage calls begin, which either writes a PDF to outputFile_ or asks the user through the print
 * dialog. endDoc sends the document and drops both objects, so the next line starts a new one.
 * Lines run down the page from y_, and a new page starts only when a line would cross the bottom
 * of a page that already holds one. A failure releases the painter and printer and raises a device
 * I/O error.
 */
#include "gui/QtPrinter.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/Cp1252.h"
#include "gui/Look.h"
#include "vb/Error.h"

namespace gui {

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() {
    // A document the program never ended is not sent.
    if (painter_ && painter_->isActive()) {
        printer_->abort();
        painter_->end();
    }
}

void QtPrinter::fail(const std::string& why) {
    painter_.reset();
    printer_.reset();
    vb::raise(vb::ErrorCode::DeviceIOError, "printer: " + why);
}

void QtPrinter::begin() {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(QStringLiteral("Trotwise"));
    if (!outputFile_.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(outputFile_);
    } else {
        if (beforeModal) beforeModal();
        QPrintDialog dialog(printer_.get());
        dialog.setWindowTitle(QStringLiteral("Print"));
        if (dialog.exec() != QDialog::Accepted) fail("printing was cancelled");
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) fail("the printer cannot print");
    y_ = 0;
    pageHasLines_ = false;
}

void QtPrinter::printLine(std::string_view text, const forms::PrintFont& font, int) {
    if (!painter_) begin();
    // The font is set in the printer's resolution, so that its points are real points.
    QFont face = fontFor(font.name, font.size, font.bold);
    painter_->setFont(QFont(face, printer_.get()));
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    // Testing pageHasLines_ lets a line taller than the page print on an empty page instead of
    // forcing a new page before every line.
    if (pageHasLines_ && y_ + metrics.height() > page.height()) newPage();
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), fromCp1252(text));
    y_ += metrics.lineSpacing();
    pageHasLines_ = true;
}

void QtPrinter::newPage() {
    if (!painter_) begin();
    if (!printer_->newPage()) fail("cannot start a new page");
    y_ = 0;
    pageHasLines_ = false;
}

void QtPrinter::endDoc() {
    if (!painter_) return;  // nothing was printed
    // end tells whether the document went out; both objects are released before the error is
    // raised, so the destructor does not end or abort this document again.
    const bool finished = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!finished) vb::raise(vb::ErrorCode::DeviceIOError, "printer: the document was not sent");
}

}  // namespace gui
