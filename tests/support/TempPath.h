#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace quenzo_test {

// A path in the temporary folder that only the running test uses: not another test of this
// process, nor the same test run at the same time by another process (ctest -j, or another
// checkout on this machine). A parameterised test's names hold a '/', which would otherwise
// make a folder that nothing removes.
inline std::filesystem::path ThisTestsTempPath(const std::string& prefix, const std::string& ending = "") {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
  std::replace(name.begin(), name.end(), '/', '_');
  return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name + ending);
}

}  // namespace quenzo_test
