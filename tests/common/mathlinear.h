#pragma once

// A set formula read back as the note's linear markup, written apart from the note's
// own code: a fraction as (…)/(…), scripts as _{…} and ^{…}, a root as √(…), a
// bracket pair as ( ). What the evaluator of markupinterval.h reads, so a tree that
// groups otherwise than its formula computes gives another number.

#include "note/mathtree.h"

#include <string>

namespace tervox::test {

inline std::string LinearOf(const note::MathNode& n) {
    using Kind = note::MathNode::Kind;
    std::string out;
    switch (n.kind) {
    case Kind::Row:
        for (const note::MathNode& child : n.children)
            out += LinearOf(child);
        return out;
    case Kind::Fraction:
        return "(" + LinearOf(n.children[0]) + ")/(" + LinearOf(n.children[1]) + ")";
    case Kind::Scripts:
        out = LinearOf(n.children[0]);
        if (!n.children[1].empty())
            out += "_{" + LinearOf(n.children[1]) + "}";
        if (!n.children[2].empty())
            out += "^{" + LinearOf(n.children[2]) + "}";
        return out;
    case Kind::Root:
        return "√(" + LinearOf(n.children[0]) + ")";
    case Kind::Fenced:
        return "(" + LinearOf(n.children[0]) + ")";
    default:
        return n.text;
    }
}

} // namespace tervox::test
