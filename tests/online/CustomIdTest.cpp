#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <set>
#include <string>

#include "online/NakamaController.h"

using sudoku::NakamaController;

namespace {

// 32 lower-case hex digits, version 4 and the RFC 4122 variant.
TEST(CustomIdTest, IdsAreDistinctVersionFourUuidsInHex) {
  const std::regex form("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}");
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) {
    auto id = NakamaController::NewCustomId();
    ASSERT_TRUE(std::regex_match(id, form)) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 1000u);
}

// A process forked after making an id (as an app process forked from a warmed-up parent is)
// must not make the same next id as its parent: a generator state kept in the process would be
// copied into the child.
TEST(CustomIdTest, AForkedProcessDoesNotRepeatItsParentsNextId) {
  (void)NakamaController::NewCustomId();
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    auto id = NakamaController::NewCustomId();
    _exit(write(pipeEnds[1], id.data(), id.size()) == static_cast<ssize_t>(id.size()) ? 0 : 1);
  }
  close(pipeEnds[1]);
  const auto own = NakamaController::NewCustomId();
  std::string theirs(32, '\0');
  ssize_t got = 0;
  while (got < 32) {
    const ssize_t n = read(pipeEnds[0], theirs.data() + got, 32 - got);
    if (n <= 0) break;
    got += n;
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(got, 32);
  EXPECT_NE(theirs, own);
}

}  // namespace
