#pragma once
// The game's words in the player's language. The game is written in Czech and its Czech texts
// are the keys of the catalogue (GNU gettext, domain "kyrvo"), so the Czech edition needs no
// catalogue at all and any other language is one more .po file under po/.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a Czech text for the catalogue where it is written (a design table, a constant); it is
// looked up where it reaches the player. xgettext knows the keywords N_, tr and counted.
#define N_(text) text

namespace kyrvo {

// "cs" (the game's own words) or a language with a catalogue, such as "en"; `localeDir` holds
// <language>/LC_MESSAGES/kyrvo.mo. Czech until told otherwise.
void setLanguage(std::string_view language, const std::string& localeDir = {});
const std::string& language();
bool isCzech();

// The text in the chosen language; the text itself in Czech, and for a text the catalogue does
// not know (a name, a number, a text already translated).
std::string tr(std::string_view czech);

// A text that counts something, "%1 minut", with the count written for "%1" and its words in the
// form the chosen language gives that count: "1 minute", "2 minutes" in English. The Czech game
// says its own words whatever the count ("1 minut"). xgettext knows it as a plural (counted:1,1).
std::string counted(std::string_view czech, long count);

// Fills "%1", "%2"... of a translated text with values, so a translation may move them.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace kyrvo
