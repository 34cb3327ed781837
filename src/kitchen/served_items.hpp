#pragma once

#include "framework/widgets/pressable.hpp"

class doufutangDevice;
class jiushuiDevice;
class xiguaji;
class yuantongji;

/// Something that a machine makes and a tap hands to a customer as it is.
class ServedItem : public Pressable {
public:
    using Pressable::Pressable;

    int m_FoodId = 0;  // the dish that customers order

    void Click();
    /// On its way to a customer.
    bool isLeaving() const { return isLeaving_; }

protected:
    /// Runs on every tap, before the item is offered.
    virtual void onTapped() = 0;
    /// Runs when a customer has taken it.
    virtual void onServed() = 0;

private:
    bool isLeaving_ = false;
};

/// An ice-cream cone (yuantong).
class yuantong : public ServedItem {
public:
    yuantong() : ServedItem(itemSwell, "au_Food") {}

    Ref<yuantongji> baseDevice;

    void onStart() override;

private:
    void onTapped() override;
    void onServed() override;
};

/// A glass of watermelon juice (xiguazhi).
class xiguazhi : public ServedItem {
public:
    xiguazhi() : ServedItem(itemSwell, "au_Food") {}

    Ref<xiguaji> m_baseDevice;

    void onStart() override;

private:
    void onTapped() override;
    void onServed() override;
};

/// A glass of wine (jiushui).
class jiushui : public ServedItem {
public:
    jiushui() : ServedItem(itemSwell, "au_Food") {}

    Ref<jiushuiDevice> m_baseDevice;

    /// Lets the machine pour again.
    void show();

private:
    void onTapped() override;
    void onServed() override;
};

/// A bowl of miso soup (doufutang, tofu soup).
class doufutang : public ServedItem {
public:
    Ref<doufutangDevice> m_baseDevice;

    void onStart() override;
    /// Lets the pot cook again.
    void show();

private:
    void onTapped() override;
    void onServed() override;
};
