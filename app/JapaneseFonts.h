// The Japanese font faces the windows name, mapped to the installed IPA fonts:
// mincho to IPAMincho / IPAPMincho, gothic to IPAGothic / IPAPGothic.
#pragma once

void installJapaneseFontSubstitutions();
