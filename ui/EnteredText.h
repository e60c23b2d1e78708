#pragma once

#include "TextEncoding.h"

#include <QString>

#include <string>

// A name or category the user typed, as the project stores it. Fails with a message that names the
// first character the project's encoding cannot hold; nothing is stored then.
std::string EncodeEntered(const QString& text, TTextEncoding encoding);
