#pragma once
// The chapter game's text keys, in key order: the one list that the key
// names, the class-wide texts of VariblesGlobalText and their registration
// are all made from. X(key) is applied to each key in turn.
#define CHAPTER_TEXT_KEYS(X) \
  X(Text1) X(Text2) X(Text3) X(Text4) X(Text5) X(Text6) X(Text7) X(Text8) \
  X(Text9) X(Text10) X(Text11) X(Text12) X(Text13) X(Text14) X(Text15) X(Text16) \
  X(Text17) X(Text18) X(Text19) X(Text20) X(Text21) X(Text22) X(Text23) X(Text24) \
  X(Text25) X(Text26) X(Text27) X(Text28) X(Text29) X(Text30) X(Text31) X(Text32) \
  X(Text33) X(Text34) X(Text35) X(Text36) X(Text37) X(Text38) X(Text39) X(Text40) \
  X(Text41) X(Text42) X(Text43) X(Text44) X(Text45) X(Text46) X(Text47) X(Text48) \
  X(Text49) X(Text50) X(Text51) X(Text52) X(Text53) X(Text54) X(Text55) X(Text56) \
  X(Text57) X(Text58) X(Text59) X(Text60) X(Text61) X(NO_translate1) X(NO_translate2)
