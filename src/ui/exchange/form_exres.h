// FormExRes: the results window that closes an export or an import. It shows the report (the
// head line, the protocol lines between two rules, the total) and, when confirmed with its
// check box on, appends the report to the protocol file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace tamarel {

class TFormExRes : public QDialog {
    Q_OBJECT
  public:
    // `report` and `checkText` (language text 755) are cp1251; the check box reads `checkText`
    // followed by the protocol file's name and starts as `checked`.
    TFormExRes(std::vector<std::string> report, std::filesystem::path protocolFile,
               std::string_view checkText, bool checked, QWidget* parent = nullptr);

    // After exec(): the check box as the user left it (kept by the caller while the program
    // runs), and "" or why the protocol file could not be written.
    bool Checked() const;
    const std::string& ProtocolError() const { return protocolError_; }

    QTextEdit* RichEdit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

  private:
    void Button1Click();

    std::vector<std::string> report_;
    std::filesystem::path protocolFile_;
    std::string protocolError_;
};

}  // namespace tamarel
