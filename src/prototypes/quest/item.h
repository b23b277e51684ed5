#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace kiro::prototypes {

/// Something that the hero can carry.
class Item {
public:
    virtual ~Item() = default;

    int itemID = 0;
    std::string name;
    engine::Sprite image;

    virtual void Use() = 0;
    virtual std::shared_ptr<Item> Copy() const = 0;
};

class Resource : public Item {
public:
    void Use() override {}
    std::shared_ptr<Item> Copy() const override { return std::make_shared<Resource>(*this); }
};

/// Adds to the hero's stats until it is worn out.
class Weapon : public Item {
public:
    enum class AttackType { MELEE, RANGE };

    AttackType attackType = AttackType::MELEE;
    int attack = 0;
    int defence = 0;
    int block = 0;
    int durability = 0;

    void Use() override {}
    std::shared_ptr<Item> Copy() const override { return std::make_shared<Weapon>(*this); }
};

using Items = std::vector<std::shared_ptr<Item>>;

}  // namespace kiro::prototypes
