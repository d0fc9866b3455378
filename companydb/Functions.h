#pragma once

namespace companydb {

// Makes the company database's af_ scalar functions known to every embedded connection opened
// afterwards: af_AramaMetni(text) (the search-text form) and af_EngChange(text, x) (Turkish letters
// as plain Latin letters). Safe to call more than once.
void registerFunctions();

} // namespace companydb
