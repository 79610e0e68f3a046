// Widgets need one application object for the whole test run; the tests run offscreen, on one
// screen of a desktop's size, so that windows keep the sizes the tests give them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    screens_.open();
    screens_.write(R"({"screens": [{"name": "desktop", "width": 1920, "height": 1080}]})");
    screens_.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens_.fileName().toLocal8Bit());
    application_ = new QApplication(argc_, argv_);
  }
  void TearDown() override {
    delete application_;
    application_ = nullptr;
  }

 private:
  int argc_ = 1;
  char name_[16] = "tembrix_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication* application_ = nullptr;
  QTemporaryFile screens_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
