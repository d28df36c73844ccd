/*
 * Holds the bilingual script of the main menu tour as one compile-time table and hands it out as a
 * read-only view. The tour is a single stage, so menu() gives the rows directly, without the outer
 * list that batalla() has. The rows run in showing order: the mascots greet the player, info boxes
 * explain the top bar and then the two big buttons, and the mascots say goodbye. Position is the
 * only thing that identifies a row, so the order is part of the content.
 */
#include <array>

#include "game/content/info_tutorial.h"

namespace rojalia::infoTutorial {
namespace {

using enum Tipo;

// There are 23 rows, and the section numbers count them from 1: greeting 1 to 7, top bar 8 to 15,
// big buttons 16 to 19, farewell 20 to 22, and kOculta as row 23. Some rows continue the one
// before and cannot move alone: "Con ellas" in row 12 means the coins of row 11, and row 14 names
// what row 13 leaves open. The stars of row 9, three and two, are fixed words, so a change of
// those rules has to be written here in both languages.
constexpr auto kMenu = std::to_array<Entrada>({
    // 1: Welcome
    {Rubico, "¡Hola! Esto es Rojalia. ¡Toca para seguir!", "Welcome to Rojalia! Tap to carry on."},
    {Rubico, "Soy Rubico, la mascota de la fiesta. ¡El tomate más guapo de toda Valdurra!",
     "I’m Rubico, mascot of the festival and the handsomest tomato in all Valdurra!"},
    {Rubica,
     "Y yo soy Rubica, la otra mascota. La que piensa. Ojalá te recibiéramos con mejores "
     "noticias...",
     "And I’m Rubica, the other mascot. The one who thinks. I wish we had better news for "
     "you..."},
    {Rubica,
     "Los rojalieros han perdido el control en plena fiesta. Ya no les basta con tirar "
     "tomates: ¡quieren todos los del mundo!",
     "The rojalieros have run wild in the middle of the festival. Throwing tomatoes isn’t "
     "enough: they want every last one in the world!"},
    {Rubico,
     "¡Todos! ¡Para ellos solos! Y nadie sabe por qué. Yo no es que tenga miedo, ¿eh? Es que "
     "soy un tomate.",
     "All of them! All to themselves! And nobody knows why. Not that I’m scared, mind you. "
     "It’s just that I’m a tomato."},
    {Rubica,
     "Ahí entras tú. Vas a pararlos con torres lanzatomates. ¿No querían tomates? Pues toma "
     "tomates.",
     "That’s where you come in. You’ll stop them with tomato-throwing towers. Well, they did "
     "ask for tomatoes."},
    {Rubico, "¡Qué gran plan he tenido! Pero antes, ven, que te enseño el menú principal.",
     "What a great plan of mine! But first, let me show you around the main menu."},
    // 8: The top bar
    {Cuadro, "Las opciones: ajusta aquí el volumen, o comparte el juego en tus redes sociales.",
     "These are the options. Set the volumes here, or share the game on social networks."},
    {Cuadro,
     "Estas son las estrellas que llevas, de todas las que hay. Cada nivel tiene tres en modo "
     "normal y dos más en modo experto.",
     "These are the stars you have won, out of all there are. Each level has three in normal "
     "mode and two more in expert mode."},
    {Cuadro,
     "Derriba a todos los rojalieros de un nivel: ganarás tres estrellas y abrirás su modo "
     "experto.",
     "Knock down every rojaliero in a level to earn three stars and open its expert mode."},
    {Cuadro, "Estas son tus monedas. Las ganas jugando, ¡aunque pierdas!",
     "These are your coins. You earn them by playing, even if you lose!"},
    {Cuadro, "Con ellas compras en la tienda niveles más altos para tus torres, uno tras otro.",
     "Spend them in the shop on higher levels for your towers, one after another."},
    {Cuadro, "Los diamantes rojos premian las mejores victorias y compran cosas muy especiales...",
     "Red diamonds reward your best victories, and buy something very special..."},
    {Cuadro,
     "¡Las torres doradas! Para comprar una, desbloquea antes todos los demás niveles de esa "
     "torre.",
     "Golden towers! To buy one, you must first unlock all the lower levels of that tower."},
    {Cuadro,
     "¿Que no te llega? Los botones verdes con un + llevan a los packs de monedas y diamantes.",
     "Running short? The green + buttons lead to packs of coins and diamonds."},
    // 16: The two big buttons
    {Cuadro, "Esta tableta es la tienda. Aquí compras los niveles de tus torres.",
     "This tablet is the shop. It’s where you buy levels for your towers."},
    {Cuadro,
     "Cada nivel que compras es tuyo para siempre: en cualquier partida podrás mejorar la "
     "torre hasta él.",
     "A level you buy is yours for good: in any battle you can then upgrade that tower up to "
     "it."},
    {Cuadro, "Y este es el botón más importante de todos: ¡el de jugar!",
     "And this is the most important button of them all: play!"},
    {Cuadro, "Elige mundo, nivel y dificultad. Cada victoria abre el nivel siguiente.",
     "Pick a world, a level and a difficulty. Each win opens the next level."},
    // 20: Farewell
    {Rubico, "¿Oyes eso? ¡Ya están en el parque! Me voy a esconder... digo, a vigilar.",
     "Hear that? They’re in the park already! I’m off to hide... I mean, to keep watch."},
    {Rubica, "¡Quieto, Rubico! Y a ti te esperamos en el nivel 1 para enseñarte las torres.",
     "Stay put, Rubico! As for you, meet us in level 1 and we’ll build towers."},
    {Rubico, "¡Que empiece la Rojalia!", "Let the tomatoes fly!"},
    kOculta,
});

}  // namespace

// Indexes from 0, so menu()[7] is row 8, the options, and menu()[22] is the closing kOculta. The
// length comes from the table, and a row added there needs no change here.
Etapa menu() {
  // Converts the array to a pointer and a count. The table and its literals have static storage,
  // so the view stays valid after the call.
  return kMenu;
}

}  // namespace rojalia::infoTutorial
