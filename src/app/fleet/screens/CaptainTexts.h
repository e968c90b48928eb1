#pragma once
// What the captain screens show of an owned captain: its name (the id when
// the table has none), its military rank with the promotion suffix, and its
// big card (quality background and frame, country) drawn into a layout.

#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/models/JianZhangOptData.h"

namespace kh::captaintext {

// The owned captain of that id, or nullptr.
const JianZhangOptData::Entry* owned(int captainId);
std::string name(const JianZhangOptData::Entry& e);
std::string rank(int promotelevel);
// The name and quality of a captain of the captain table, owned or not (the
// id and 0 without its row).
std::string tableName(int captainId);
int tableQuality(int captainId);
// Sets "img_bg", "img_frame" and "img_country" below `root` from the
// captain's quality and country; an image without art is hidden.
void bigCard(LayoutNode* root, const JianZhangOptData::Entry& e);
// The big card with "txt_name" and "txt_rank".
void namedCard(LayoutNode* root, const JianZhangOptData::Entry& e);

}  // namespace kh::captaintext
