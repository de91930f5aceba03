#pragma once
// The commentator's remarks in the box above the arena, Greek unless another language was asked for.
#include <cstdint>
#include <string>

namespace kelvo {

// Once per tick, after the steps: looks for a player worth a remark and shows
// one, at most one every two seconds and never about the same name twice in a row.
void CheckComments();
// What CheckComments would remark on: the last player in order, among those
// not skipped (the name last remarked on, and half of the others at random),
// whose head is in danger or squeezed between two trails, or who is dead.
// False, with the subject "all", when there is nothing.
bool FindComment(std::string& event, std::string& subject);
// Draws the remark box and a remark on the event ("start", "nice", "danger",
// "death", any letter case) about the subject, a player's name or "all".
void ShowComment(const std::string& event, const std::string& subject);
// Draws the remark box with the text in it.
void ShowCommentRow(const std::string& text);
// One of the event's remarks, drawn at random; an unknown event gives a credits text.
std::string CommentText(const std::string& event, const std::string& subject);
// How many remarks the event has; 0 for an unknown event.
int32_t RemarkCount(const std::string& event);
// The event's remark number 0..RemarkCount - 1 (the first credits text for
// any other number or event). Numbers and the featured player are drawn at
// random where the remark has them, in the order they stand.
std::string RemarkText(const std::string& event, int32_t number, const std::string& subject);

}  // namespace kelvo
