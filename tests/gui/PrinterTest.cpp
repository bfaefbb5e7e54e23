// The printer on the desktop, printing into a PDF file as a desktop without printers does: each
// new page the program starts is a page of the document, and a page that is full goes on to
// the next one by itself.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "fixtures/TempFolder.h"
#include "gui/QtPrinter.h"
#include "vb/Error.h"

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pages of a PDF file: its page objects ("/Type /Page", not "/Pages").
long pageCount(const std::string& pdf) {
    static constexpr std::string_view kType = "/Type";
    static constexpr std::string_view kPage = "/Page";
    long pages = 0;
    for (auto at = pdf.find(kType); at != std::string::npos; at = pdf.find(kType, at + 1)) {
        auto name = at + kType.size();
        while (name < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[name]))) ++name;
        const auto after = name + kPage.size();
        if (pdf.compare(name, kPage.size(), kPage) == 0 && after < pdf.size() && pdf[after] != 's')
            ++pages;
    }
    return pages;
}

TEST(QtPrinter, PrintsLinesAndPagesIntoAPdfFile) {
    fixtures::TempFolder folder;
    const auto file = folder.path() / "program.pdf";
    gui::QtPrinter printer;
    printer.setOutputFile(QString::fromStdString(file.string()));
    forms::Printer& p = printer;
    p.FontName = "Courier New";
    p.FontSize = 7;
    p.Print();
    p.FontSize = 10;
    p.FontBold = true;
    p.Print("NFLD");
    p.FontSize = 7;
    p.FontBold = false;
    p.Print(" 1   SKY BOLT            Driver: ADAMS,B   5\xBA");
    p.NewPage();
    p.Print("RACE 2");
    p.EndDoc();

    const std::string pdf = bytesOf(file);
    ASSERT_GE(pdf.size(), 5u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(pageCount(pdf), 2);
}

TEST(QtPrinter, AFullPageGoesOnToTheNextByItself) {
    fixtures::TempFolder folder;
    const auto file = folder.path() / "long.pdf";
    gui::QtPrinter printer;
    printer.setOutputFile(QString::fromStdString(file.string()));
    forms::Printer& p = printer;
    p.FontName = "Courier New";
    p.FontSize = 36;  // about 20 lines to a page
    for (int k = 0; k < 30; ++k) p.Print("line " + std::to_string(k));
    p.EndDoc();
    EXPECT_EQ(pageCount(bytesOf(file)), 2);
}

TEST(QtPrinter, ADeviceThatCannotPrintRaisesADeviceError) {
    fixtures::TempFolder folder;
    gui::QtPrinter printer;
    printer.setOutputFile(QString::fromStdString((folder.path() / "missing" / "out.pdf").string()));
    forms::Printer& p = printer;
    try {
        p.Print("x");
        p.EndDoc();
        FAIL() << "printing into a folder that does not exist succeeded";
    } catch (const vb::Error& error) {
        EXPECT_EQ(error.code(), vb::ErrorCode::DeviceIOError);
    }
}

TEST(QtPrinter, EndingADocumentWithNothingPrintedSendsNothing) {
    fixtures::TempFolder folder;
    const auto file = folder.path() / "empty.pdf";
    gui::QtPrinter printer;
    printer.setOutputFile(QString::fromStdString(file.string()));
    forms::Printer& p = printer;
    p.EndDoc();
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
