#include "orders/order_dialog.hpp"

#include "engine/core/random.hpp"

const std::array<std::string_view, 20> OrderDialog::DATA = {
    "i just saw a delicious looking peanut while on a market. Can i get a delicious peanut candy?",
    "Last halloween i got a spween from my grandma. Now i miss that candy, can you make a spween "
    "for me?",
    "I just eat an abbra candy last night, its so delicious. Now i really want to eat some more.",
    "Can i get a colorado candy? it bring me happiness while eating that candy.",
    "I'm a teenager next week. Teeny candy would be suit for me.",
    "Its a cool day to eat a cool candy. can i get a {{CANDY_NAME}} today.",
    "I want to munch something squishy. Can you make a {{CANDY_NAME}} for me please?",
    "Any candy is delicious for me. But right now i really want a {{CANDY_NAME}}.",
    "I just saw someone eating {{CANDY_NAME}} from here. They its so delicious. can I also get "
    "that {{CANDY_NAME}} too?",
    "I know you can make a {{CANDY_NAME}} very good. can i get that {{CANDY_NAME}} right now?",
    "Shape of this {{CANDY_NAME}} is very unique and I really like it. I want that {{CANDY_NAME}} "
    "right now.",
    "I love a colourful candy. especially this {{CANDY_NAME}}, its so much colour in it. Also "
    "looks delicious.",
    "My mother say that this {{CANDY_NAME}} doesn't make a sore throat. I should get that candy.",
    "I love the smell of {{CANDY_NAME}} its so refreshing. Please get me {{CANDY_NAME}}.",
    "Today my friends gonna come to my house. I want to eat {{CANDY_NAME}} with my friends.",
    "There is no candy in the world that can beat {{CANDY_NAME}} in case of its deliciousness. "
    "Please make {{CANDY_NAME}} for me.",
    "Mr. Ruby, I need a daily dose of {{CANDY_NAME}} today. Please make some for me.",
    "Make a {{CANDY_NAME}} for me please. This {{CANDY_NAME}} makes me calm all day.",
    "I think the best candy should be awarded to {{CANDY_NAME}}. Make that candy for me please.",
    "My friends said that {{CANDY_NAME}} is so delicious. Please make some for me.",
};

std::string_view OrderDialog::GetRandom() {
    return DATA[engine::random::range(0, static_cast<int>(DATA.size()))];
}
